// The program's exit codes, as --help, the README and the manual page list them, from the
// real binary: a run that ends as asked, content with problems, a run that cannot start, a
// script line that cannot be carried out, a screenshot that cannot be written.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

#ifdef ZB_GAME_BINARY
struct Ended {
    int code;
    std::string out;
};

Ended run(const std::string& args, const fs::path& dir) {
    const fs::path out = dir / "out.txt";
    std::string cmd = "'" + std::string(ZB_GAME_BINARY) + "' --data-dir '" + (dir / "data").string() + "' " + args +
                      " > '" + out.string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    std::ifstream in(out);
    std::stringstream ss;
    ss << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ss.str()};
}

TEST(ExitCodes, EachEndOfARunHasItsCode) {
    fs::path dir = fs::temp_directory_path() / ("zb_exit_codes_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "lost.txt") << "wait 0.1\ntap NoSuchObject\n";
    const std::string fixtures = ZIB_TEST_FIXTURES;
    struct Case {
        std::string args;
        int code;
        const char* says;  // a part of the output
    };
    const Case cases[] = {
        {"--version", 0, "zibbleton "},
        {"--help", 0, "Exit status:"},
        {"--headless --scene MainMenu --frames 2", 0, ""},
        {"--validate --content '" + fixtures + "/broken'", 1, "problems in"},
        {"--frames -3", 2, "bad value '-3' for --frames"},
        {"--headless --scene NoSuchScene --frames 1", 2, "cannot start scene 'NoSuchScene'"},
        {"--headless --scene MainMenu --script '" + (dir / "lost.txt").string() + "'", 3, "NoSuchObject"},
        {"--headless --scene MainMenu --frames 1 --screenshot '" + (dir / "no/such/folder/x.png").string() + "'", 4,
         "screenshot failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Ended r = run(c.args, dir);
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    fs::remove_all(dir);
}
#endif

}  // namespace
