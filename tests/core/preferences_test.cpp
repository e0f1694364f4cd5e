// The preference store: typed values, a broken file kept aside, and a write that a kill at
// any moment cannot leave half done.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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
        // The inner scope ends this store before the next one opens the file, which stands in for
        // a restart.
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
    // The fallback of -1 can't be confused with a stored value here, so it shows that the key
    // exists but is refused as an int.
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
    // The fault is reported in exactly one line.
    ASSERT_EQ(lines.size(), 1u);
    p.setInt("reviewed", 1);
    // The first store is still alive here, so the value can be read only if setInt has already put
    // it in the file under the original name.
    Preferences again(log);
    again.open(dir + "/p.json");
    EXPECT_EQ(again.getInt("reviewed"), 1);
}

TEST(Preferences, AFileNotQuiteRightLosesOnlyWhatIsWrongAndNoSetAsideCopyIsReplaced) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> kept;    // keys read
        std::vector<std::string> asides;  // files set aside, after the earlier ones
        std::string log;                  // part of the one line logged
    };
    const Case cases[] = {
        {"a value of another kind",
         R"({"reviewed": 1, "bad": [1, 2], "DifficultyLevel": "easy", "n": null})",
         {"DifficultyLevel", "reviewed"},
         {},
         "preferences: 'bad', 'n' dropped"},
        // Values the JSON reader itself refuses cost only their own member, like one of another kind.
        {"a number past any float",
         R"({"reviewed": 1, "big": 1e400, "DifficultyLevel": "easy"})",
         {"DifficultyLevel", "reviewed"},
         {},
         "preferences: 'big' dropped"},
        {"a lone surrogate",
         R"({"reviewed": 1, "s": "\ud800", "DifficultyLevel": "easy"})",
         {"DifficultyLevel", "reviewed"},
         {},
         "preferences: 's' dropped"},
        {"bytes that are not UTF-8 in a text",
         "{\"reviewed\": 1, \"b\": \"\xff\xfe\", \"DifficultyLevel\": \"easy\"}",
         {"DifficultyLevel", "reviewed"},
         {},
         "preferences: 'b' dropped"},
        {"bytes that are not UTF-8 in a name",
         "{\"reviewed\": 1, \"\xff\": 2, \"nest\": {\"x\": [\"}\"]}, \"DifficultyLevel\": \"easy\"}",
         {"DifficultyLevel", "reviewed"},
         {},
         "preferences: 'nest' and 1 under a name that is not valid text dropped"},
        {"unreadable", "{\"reviewed\": 1, ", {}, {"p.json.unreadable"}, "could not be read; kept aside"},
        {"unreadable again", "not json", {}, {"p.json.unreadable", "p.json.unreadable.2"}, "kept aside as"},
        {"over a megabyte",
         "{\"reviewed\": 1, \"pad\": \"" + std::string(Preferences::kMaxFileBytes, 'x') + "\"}",
         {},
         {"p.json.unreadable", "p.json.unreadable.2", "p.json.unreadable.3"},
         "over the 1048576 a preference file may hold"},
    };
    std::string dir = tempDir("prefs-partly");
    std::map<std::string, std::string> asideText;  // every copy set aside keeps what it held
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
            if (f.path().filename().string().find(".unreadable") != std::string::npos)
                asides.push_back(f.path().filename().string());
        std::sort(asides.begin(), asides.end());
        EXPECT_EQ(asides, c.asides);
        if (!c.asides.empty()) asideText.emplace(c.asides.back(), c.text);
        for (auto& [name, text] : asideText) EXPECT_EQ(readFile(dir + "/" + name), text) << name;
        if (c.asides.empty()) {
            EXPECT_TRUE(std::filesystem::exists(dir + "/p.json")) << "nothing set aside";
        }
    }
}

// Only a regular file is read, and no more of it than a preference file may hold: a pipe does not
// hang the start, a link to a device is not read without end. Each is set aside like an
// unreadable file, and the next change writes a real file in its place.
TEST(Preferences, AFileThatIsNotARegularOneIsSetAsideUnread) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* log;
    };
    const Case cases[] = {
        {"a pipe", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "is a pipe; kept aside"},
        {"a link to /dev/zero", [](const std::string& f) { std::filesystem::create_symlink("/dev/zero", f); },
         "is a device; kept aside"},
        {"a folder", [](const std::string& f) { std::filesystem::create_directory(f); }, "is a folder; kept aside"},
        {"a link to a file over the bound",
         [](const std::string& f) {
             writeFile(f + ".big", "{\"pad\": \"" + std::string(Preferences::kMaxFileBytes, 'x') + "\"}");
             std::filesystem::create_symlink(f + ".big", f);
         },
         "over the 1048576 a preference file may hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = tempDir("prefs-special");
        std::string file = dir + "/p.json";
        c.make(file);
        Log log;
        std::vector<std::string> lines;
        log.addSink([&](LogLevel, const std::string& t) { lines.push_back(t); });
        Preferences p(log);
        p.open(file);  // returns: no wait on the pipe, no read of the device
        EXPECT_TRUE(p.items().empty());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.log), std::string::npos) << lines[0];
        p.setInt("reviewed", 1);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
        Preferences again(log);
        again.open(file);
        EXPECT_EQ(again.getInt("reviewed"), 1);
    }
}

// Two instances of the app on one data folder: each write puts only the keys its instance
// changed over what is on disk, so neither loses what the other wrote; for one key, the later
// change wins.
TEST(Preferences, TwoInstancesOnOneFileKeepEachOthersChanges) {
    std::string dir = tempDir("prefs-two");
    std::string file = dir + "/p.json";
    Log log;
    Preferences a(log), b(log);
    a.open(file);
    b.open(file);
    a.setInt("reviewed", 1);
    b.setString("DifficultyLevel", "easy");
    a.setInt("firstTimeOpening", 1);
    b.setInt("shared", 2);
    a.setInt("shared", 3);  // the later change of one key wins
    b.remove("reviewed");   // b saw a's key at its last write, and removes it
    EXPECT_EQ(a.getString("DifficultyLevel"), "easy") << "a write also brings in what the other wrote";
    Preferences fresh(log);
    fresh.open(file);
    std::map<std::string, Preferences::Item> expected = {
        {"DifficultyLevel", std::string("easy")}, {"firstTimeOpening", 1}, {"shared", 3}};
    EXPECT_EQ(fresh.items(), expected);

    // The same from two processes writing at once: every key of both arrives.
    std::string racy = dir + "/race.json";
    pid_t kids[2];
    for (int k = 0; k < 2; ++k) {
        kids[k] = fork();
        ASSERT_GE(kids[k], 0);
        if (kids[k] == 0) {
            Log quiet;
            Preferences p(quiet);
            p.open(racy);
            for (int i = 0; i < 60; ++i) p.setInt("k" + std::to_string(k) + "_" + std::to_string(i), i);
            _exit(0);
        }
    }
    for (pid_t kid : kids) {
        int status = 0;
        waitpid(kid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Preferences both(log);
    both.open(racy);
    EXPECT_EQ(both.items().size(), 120u);
}

TEST(Preferences, ANumberTheFileCannotHoldIsNeverWrittenNorRead) {
    std::string dir = tempDir("prefs-inf");
    Log log;
    {
        Preferences p(log);
        p.open(dir + "/p.json");
        p.setInt("reviewed", 1);
        // JSON has no way to write infinity, so storing it would spoil the whole file, including
        // the int set before it.
        p.setFloat("volume", std::numeric_limits<float>::infinity());  // refused: the file stays readable
    }
    Preferences again(log);
    again.open(dir + "/p.json");
    EXPECT_EQ(again.getInt("reviewed"), 1);
    EXPECT_FALSE(again.has("volume"));
    std::map<std::string, Preferences::Item> items;
    std::vector<std::string> dropped;
    // The number is valid JSON and fits a double, but lies beyond a float's largest value, about
    // 3.4e38. Parsing still succeeds: it drops "i", names it in the list and keeps "j".
    EXPECT_TRUE(Preferences::parse(R"({"i": 333333333333333333333333333333333333333333330.2, "j": 1})", items, &dropped));
    EXPECT_EQ(dropped, std::vector<std::string>{"i"}) << "a float beyond a float's range is not a value this store wrote";
    EXPECT_EQ(items.size(), 1u);
}

TEST(Preferences, SurvivesBeingKilledMidWrite) {
    std::string dir = tempDir("prefs-kill");
    std::string file = dir + "/p.json";
    for (int round = 0; round < 40; ++round) {
        // Each round writes in a child process, so that SIGKILL can stop it at any point without
        // harming the test. The file stays between rounds, so later children also open what a
        // killed one left.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log log;
            Preferences p(log);
            p.open(file);
            // Has no end on purpose: the child must not return into the test runner, and only the
            // kill stops it.
            for (int i = 0;; ++i) {
                p.setInt("counter", i);
                // The length runs from 2000 to 2499 characters, so successive files differ in
                // size.
                p.setString("padding", std::string(2000 + i % 500, 'x'));
            }
        }
        // Waits from 2 ms, in rounds 0, 7 and so on, up to 11 ms, so the kill falls at different
        // points of the child's work.
        usleep(2000 + (round % 7) * 1500);
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the file is read. Waiting also collects it, so no dead
        // processes pile up over the 40 rounds.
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
    // The exact list also rules out a copy set aside as unreadable, which would mean that some
    // start had met a broken file.
    EXPECT_EQ(left, std::vector<std::string>{"p.json"}) << "no unfinished write is left in the folder";
}

}  // namespace zb::test
