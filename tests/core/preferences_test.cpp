// The preference store: typed values, a broken file kept aside, and a write that a kill at
// any moment cannot leave half done.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <fstream>

#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "tests/support/files.h"
#include <map>
#include <sstream>

namespace zb::test {

TEST(Preferences, ValuesKeepTheirTypeAcrossARestart) {
    std::string dir = tempDir("prefs");
    Log log;
    {
        Preferences p(log);
        p.open(dir + "/p.json");
        p.setString("DifficultyLevel", "easy");
        p.setInt("reviewed", 1);
        p.setFloat("volume", 0.5f);
        p.setInt("gone", 3);
        p.remove("gone");
    }
    Preferences p(log);
    p.open(dir + "/p.json");
    EXPECT_EQ(p.getString("DifficultyLevel"), "easy");
    EXPECT_EQ(p.getInt("reviewed"), 1);
    EXPECT_FLOAT_EQ(p.getFloat("volume"), 0.5f);
    EXPECT_FALSE(p.has("gone"));
    EXPECT_EQ(p.getInt("DifficultyLevel", -1), -1) << "a string is not an int";
}

TEST(Preferences, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    std::string dir = tempDir("prefs-bad");
    writeFile(dir + "/p.json", "{\"reviewed\": 1, ");
    Log log;
    std::vector<std::string> lines;
    log.addSink([&](LogLevel, const std::string& t) { lines.push_back(t); });
    Preferences p(log);
    p.open(dir + "/p.json");
    EXPECT_TRUE(p.items().empty());
    EXPECT_TRUE(std::filesystem::exists(dir + "/p.json.unreadable"));
    ASSERT_EQ(lines.size(), 1u);
    p.setInt("reviewed", 1);
    Preferences again(log);
    again.open(dir + "/p.json");
    EXPECT_EQ(again.getInt("reviewed"), 1);
}

TEST(Preferences, ANumberTheFileCannotHoldIsNeverWrittenNorRead) {
    std::string dir = tempDir("prefs-inf");
    Log log;
    {
        Preferences p(log);
        p.open(dir + "/p.json");
        p.setInt("reviewed", 1);
        p.setFloat("volume", std::numeric_limits<float>::infinity());  // refused: the file stays readable
    }
    Preferences again(log);
    again.open(dir + "/p.json");
    EXPECT_EQ(again.getInt("reviewed"), 1);
    EXPECT_FALSE(again.has("volume"));
    std::map<std::string, Preferences::Item> items;
    EXPECT_FALSE(Preferences::parse(R"({"i": 333333333333333333333333333333333333333333330.2})", items))
        << "a float beyond a float's range is not a value this store wrote";
}

TEST(Preferences, SurvivesBeingKilledMidWrite) {
    std::string dir = tempDir("prefs-kill");
    std::string file = dir + "/p.json";
    for (int round = 0; round < 40; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log log;
            Preferences p(log);
            p.open(file);
            for (int i = 0;; ++i) {
                p.setInt("counter", i);
                p.setString("padding", std::string(2000 + i % 500, 'x'));
            }
        }
        usleep(2000 + (round % 7) * 1500);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::ifstream in(file);
        std::stringstream ss;
        ss << in.rdbuf();
        if (ss.str().empty()) continue;  // killed before the first write landed
        std::map<std::string, Preferences::Item> items;
        ASSERT_TRUE(Preferences::parse(ss.str(), items)) << "round " << round << " left a broken file";
    }
    // The next start clears what the killed writes left behind, and keeps the file itself.
    Log log;
    Preferences p(log);
    p.open(file);
    std::vector<std::string> left;
    for (auto& ent : std::filesystem::directory_iterator(dir)) left.push_back(ent.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"p.json"}) << "no unfinished write is left in the folder";
}

}  // namespace zb::test
