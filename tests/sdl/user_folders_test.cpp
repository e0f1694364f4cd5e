// Where the program keeps a user's files, from the real binary: the preferences in the desktop's
// configuration folder, the cache in its cache folder (made only once something is cached), and
// the files of the folders earlier versions used moved there once.
#include <gtest/gtest.h>

#include "tests/support/files.h"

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
// A headless run with no --data-dir, as a user's own start is, in a home of its own.
int runAt(const fs::path& home, const std::string& env = "") {
    std::string cmd = "env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME='" + home.string() + "' " + env +
                      " '" + ZB_GAME_BINARY + "' --headless --scene FirstScene --seconds 1 > '" +
                      (home / "out.txt").string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct UserFolders : ::testing::Test {
    fs::path home = fs::temp_directory_path() / ("zb_user_folders_" + std::to_string(getpid()));
    void SetUp() override {
        fs::remove_all(home);
        fs::create_directories(home);
    }
    void TearDown() override { fs::remove_all(home); }
};

TEST_F(UserFolders, AFirstStartKeepsPreferencesInTheConfigFolderAndMakesNoCache) {
    ASSERT_EQ(runAt(home), 0) << zb::test::readFile(home / "out.txt");
    EXPECT_NE(zb::test::readFile(home / ".config/zibbleton/preferences.json").find("firstTimeOpening"), std::string::npos)
        << zb::test::readFile(home / "out.txt");
    EXPECT_FALSE(fs::exists(home / ".cache")) << "nothing was cached, so no cache folder";
    EXPECT_FALSE(fs::exists(home / ".local/share/Zibbleton")) << "nothing in the old place";
}

TEST_F(UserFolders, TheBaseFoldersComeFromTheXdgVariablesWhenAbsolute) {
    fs::path config = home / "conf", cache = home / "cached";
    fs::create_directories(cache / "Zibbleton/Zibbleton/MoreApps");
    std::ofstream(cache / "Zibbleton/Zibbleton/MoreApps/descriptor.json") << "{}";
    ASSERT_EQ(runAt(home, "XDG_CONFIG_HOME='" + config.string() + "' XDG_CACHE_HOME='" + cache.string() + "'"), 0)
        << zb::test::readFile(home / "out.txt");
    EXPECT_TRUE(fs::exists(config / "zibbleton/preferences.json"));
    EXPECT_EQ(zb::test::readFile(cache / "zibbleton/MoreApps/descriptor.json"), "{}");
    EXPECT_FALSE(fs::exists(cache / "Zibbleton"));
    // A relative value does not count: the defaults under HOME serve.
    fs::remove_all(home / ".config");
    ASSERT_EQ(runAt(home, "XDG_CONFIG_HOME=relative/conf"), 0) << zb::test::readFile(home / "out.txt");
    EXPECT_TRUE(fs::exists(home / ".config/zibbleton/preferences.json"));
}

TEST_F(UserFolders, TheOldFoldersAreReadOnceAndMoved) {
    fs::path oldData = home / ".local/share/Zibbleton/Zibbleton", oldCache = home / ".cache/Zibbleton/Zibbleton";
    fs::create_directories(oldData);
    fs::create_directories(oldCache / "MoreApps");
    std::ofstream(oldData / "preferences.json") << R"({"DifficultyLevel": "easy", "reviewed": 1})";
    std::ofstream(oldCache / "MoreApps/descriptor.json") << R"({"apps": []})";
    ASSERT_EQ(runAt(home), 0) << zb::test::readFile(home / "out.txt");
    std::string prefs = zb::test::readFile(home / ".config/zibbleton/preferences.json");
    EXPECT_NE(prefs.find("\"DifficultyLevel\""), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"easy\""), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("\"reviewed\""), std::string::npos) << prefs;
    EXPECT_EQ(zb::test::readFile(home / ".cache/zibbleton/MoreApps/descriptor.json"), R"({"apps": []})");
    EXPECT_FALSE(fs::exists(home / ".local/share/Zibbleton")) << "the old folder and its empty parent went";
    EXPECT_FALSE(fs::exists(home / ".cache/Zibbleton"));

    // Once moved, an old folder that turns up again does not win over the new files.
    fs::create_directories(oldData);
    std::ofstream(oldData / "preferences.json") << R"({"DifficultyLevel": "normal"})";
    ASSERT_EQ(runAt(home), 0) << zb::test::readFile(home / "out.txt");
    EXPECT_NE(zb::test::readFile(home / ".config/zibbleton/preferences.json").find("\"easy\""), std::string::npos);
    EXPECT_FALSE(fs::exists(oldData));
}
#endif

}  // namespace
