// Quitting the window leaves at once, yet loses nothing: the window's shape is in the
// preference file and the trace is complete when the process has ended.
#include <gtest/gtest.h>

#include "tests/support/files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

#ifdef ZB_GAME_BINARY
TEST(WindowQuit, KeepsTheWindowShapeAndTheWholeTrace) {
    fs::path dir = fs::temp_directory_path() / ("zb_window_quit_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(ZB_GAME_BINARY) +
                      "' --frames 5 --scene MainMenu --size 800x600 --data-dir '" + dir.string() + "' --trace '" +
                      (dir / "trace.jsonl").string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << zb::test::readFile(dir / "out.txt");
    EXPECT_NE(zb::test::readFile(dir / "preferences.json").find("800x600"), std::string::npos)
        << "the window's shape was stored";
    std::string trace = zb::test::readFile(dir / "trace.jsonl");
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), '\n') << "the last trace line is whole";
    EXPECT_NE(trace.find("\"scene\""), std::string::npos);
    EXPECT_NE(trace.find("windowMode"), std::string::npos) << "the preference write made at quit is traced";
    fs::remove_all(dir);
}
#endif

}  // namespace
