// The preference store: typed values, a broken file kept aside, and a write that a kill at
// any moment cannot leave half done.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

TEST(Preferences, AFileNotQuiteRightLosesOnlyWhatIsWrongAndNoSetAsideCopyIsReplaced) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> kept;       // keys read
        std::vector<std::string> asides;     // files set aside, after the earlier ones
        std::string log;                     // part of the one line logged
    };
    const Case cases[] = {
        {"a value of another kind", R"({"reviewed": 1, "bad": [1, 2], "DifficultyLevel": "easy", "n": null})",
         {"DifficultyLevel", "reviewed"}, {}, "preferences: 'bad', 'n' dropped"},
        {"unreadable", "{\"reviewed\": 1, ", {}, {"p.json.unreadable"}, "could not be read; kept aside"},
        {"unreadable again", "not json", {}, {"p.json.unreadable", "p.json.unreadable.2"}, "kept aside as"},
        {"over a megabyte", "{\"reviewed\": 1, \"pad\": \"" + std::string(Preferences::kMaxFileBytes, 'x') + "\"}", {},
         {"p.json.unreadable", "p.json.unreadable.2", "p.json.unreadable.3"}, "over the 1048576 a preference file may hold"},
    };
    std::string dir = tempDir("prefs-partly");
    std::map<std::string, std::string> asideText;  // every copy set aside keeps what it held
    auto readFile = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir + "/p.json", c.text);
        Log log;
        std::vector<std::string> lines;
        log.addSink([&](LogLevel, const std::string& t) { lines.push_back(t); });
        Preferences p(log);
        p.open(dir + "/p.json");
        std::vector<std::string> keys;
        for (auto& [k, v] : p.items()) keys.push_back(k);
        EXPECT_EQ(keys, c.kept);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.log), std::string::npos) << lines[0];
        std::vector<std::string> asides;
        for (auto& f : std::filesystem::directory_iterator(dir))
            if (f.path().filename().string().find(".unreadable") != std::string::npos) asides.push_back(f.path().filename().string());
        std::sort(asides.begin(), asides.end());
        EXPECT_EQ(asides, c.asides);
        if (!c.asides.empty()) asideText.emplace(c.asides.back(), c.text);
        for (auto& [name, text] : asideText) EXPECT_EQ(readFile(dir + "/" + name), text) << name;
        if (c.asides.empty()) { EXPECT_TRUE(std::filesystem::exists(dir + "/p.json")) << "nothing set aside"; }
    }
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
    std::vector<std::string> dropped;
    EXPECT_TRUE(Preferences::parse(R"({"i": 333333333333333333333333333333333333333333330.2, "j": 1})", items, &dropped));
    EXPECT_EQ(dropped, std::vector<std::string>{"i"}) << "a float beyond a float's range is not a value this store wrote";
    EXPECT_EQ(items.size(), 1u);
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
