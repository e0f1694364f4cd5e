// The play record's file: what it holds comes back as it was; a kill in the middle of a write
// leaves the old record or the new one, never a broken file, and nothing behind; a damaged or
// oversized file is set aside with a message and a new record starts; old days are summed up so
// the file stays small. Also the day clock's arithmetic and the page's reading of what was asked.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "shell/play_day.h"
#include "shell/play_record.h"
#include "shell/play_summary.h"
#include "tests/support/files.h"

namespace {

// The order in which a directory is walked is not specified, so the names are sorted to let the
// tests compare whole lists.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (auto& ent : std::filesystem::directory_iterator(dir)) names.push_back(ent.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

PlayRecord sample() {
    PlayRecord r;
    DayRecord& d = r.day("2027-01-05");
    // 754.5 here and 300.25 below have exact binary forms, so they can be compared exactly after a
    // round trip.
    d.seconds = 754.5;
    // The values are the pack, started, finished, seconds and wrong tries, then a sixth number.
    // Most of them differ, so two swapped places would show when they are read back.
    d.games["Lamps"] = GameTally{"rotation", 2, 1, 300.25, 3, 1};
    d.games["Cages"] = GameTally{"rescue", 1, 1, 90, 0, 0};
    // Asked four times, right at the first try three times; the second number may not be above the
    // first.
    d.asked["b"] = {4, 3};
    d.asked["red"] = {2, 2};
    r.day("2027-01-04").seconds = 60;
    r.packStars["rescue"] = 2;
    r.unlockedDay = "2027-01-05";
    r.earlier = {3, 1200, 9, 7};
    return r;
}

}  // namespace

TEST(PlayRecord, WhatIsWrittenIsReadBackAsItWas) {
    PlayRecord back;
    ASSERT_TRUE(PlayRecord::parse(PlayRecord::serialise(sample()), back));
    // Comparing texts covers what serialise writes, but a value it left out would be missing on
    // both sides. The checks below therefore read some values by name.
    EXPECT_EQ(PlayRecord::serialise(back), PlayRecord::serialise(sample()));
    const GameTally& lamps = back.findDay("2027-01-05")->games.at("Lamps");
    EXPECT_EQ(lamps.pack, "rotation");
    EXPECT_EQ(lamps.started, 2);
    EXPECT_EQ(lamps.wrong, 3);
    EXPECT_DOUBLE_EQ(lamps.seconds, 300.25);
    EXPECT_EQ(back.findDay("2027-01-05")->asked.at("b").firstTry, 3);
    EXPECT_EQ(back.packStars.at("rescue"), 2);
    EXPECT_EQ(back.unlockedDay, "2027-01-05");

    // Members of the wrong kind are skipped one by one; the rest is kept.
    PlayRecord odd;
    // parse still succeeds here. The text "lots" and the -4 both become 0, while the 1 finished
    // and 2 wrong beside them are kept. Cages is an object where an array is expected and is
    // dropped. "b" has 5 right of 1 asked and is dropped, "c" with 1 of 2 stays, and the key that
    // is no date adds no day.
    ASSERT_TRUE(PlayRecord::parse(
        R"({"record":1,"days":{"2027-01-05":{"seconds":"lots","games":{"Lamps":["rotation",-4,1,"x",2,0],"Cages":{"started":1}},
        "asked":{"b":[1,5],"c":[2,1]}},"not a day":{"seconds":9}},"packStars":{"trucks":"x","arctic":1}})",
        odd));
    EXPECT_EQ(odd.days.size(), 1u);
    EXPECT_EQ(odd.secondsOn("2027-01-05"), 0);
    EXPECT_EQ(odd.findDay("2027-01-05")->games.at("Lamps").started, 0);
    EXPECT_EQ(odd.findDay("2027-01-05")->games.at("Lamps").wrong, 2);
    EXPECT_EQ(odd.findDay("2027-01-05")->games.at("Lamps").finished, 1);
    EXPECT_EQ(odd.findDay("2027-01-05")->games.count("Cages"), 0u);
    EXPECT_EQ(odd.findDay("2027-01-05")->asked.count("b"), 0u) << "more right first time than asked is not a tally";
    EXPECT_EQ(odd.findDay("2027-01-05")->asked.at("c").asked, 2);
    EXPECT_EQ(odd.packStars, (std::map<std::string, int>{{"arctic", 1}}));
}

TEST(PlayRecord, ADamagedOrOversizedFileIsSetAsideAndANewRecordStarts) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The cases fail in different ways: broken JSON, sound JSON of the wrong shape, raw bytes, and
    // a text 12 characters over the limit. The binary text is given its length of 10 because it
    // starts with a zero byte, where a plain C string would end.
    for (const Case& c : {Case{"cut off", PlayRecord::serialise(sample()).substr(0, 120)}, Case{"not a record", "[1,2,3]"},
                          Case{"binary", std::string("\x00\xff\x13garbage", 10)},
                          Case{"oversized", std::string(PlayRecord::kMaxFileBytes + 10, ' ') + "{}"}}) {
        SCOPED_TRACE(c.name);
        std::string dir = zb::test::tempDir("record-damaged");
        // An earlier copy already has the first free name, so load has to move on to the ".2"
        // name.
        zb::test::writeFile(dir + "/" + PlayRecord::kFile + ".unreadable", "an earlier copy");
        zb::test::writeFile(dir + "/" + PlayRecord::kFile, c.text);
        zb::DataFolder folder;
        folder.setRoot(dir);
        zb::Log log;
        std::vector<std::string> messages;
        log.addSink([&](zb::LogLevel level, const std::string& text) {
            if (level >= zb::LogLevel::Error) messages.push_back(text);
        });
        PlayRecord r = PlayRecord::load(folder, log);
        EXPECT_TRUE(r.empty());
        // Exactly one error is expected, so setting a file aside must not report the same trouble
        // twice.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("kept aside as"), std::string::npos) << messages[0];
        EXPECT_EQ(filesIn(dir), (std::vector<std::string>{"play_record.json.unreadable", "play_record.json.unreadable.2"}))
            << "the damaged file is kept beside the earlier copy, never over it";
        std::ifstream aside(dir + "/play_record.json.unreadable.2", std::ios::binary);
        // The empty braces make the end-of-stream iterator, so the whole file is read. Binary mode
        // keeps the bytes as they are for the comparison.
        std::string kept((std::istreambuf_iterator<char>(aside)), {});
        EXPECT_EQ(kept, c.text);
        // The new record is written and read again.
        r.day("2027-01-05").seconds = 5;
        // The same folder is used again, which shows that the damaged file no longer stands in the
        // way of saving and loading.
        ASSERT_TRUE(r.save(folder, log));
        EXPECT_EQ(PlayRecord::load(folder, log).secondsOn("2027-01-05"), 5);
    }
}

TEST(PlayRecord, SurvivesBeingKilledMidWrite) {
    // All rounds share one folder, so what a killed write leaves behind is still there for the
    // next round and for the final load.
    std::string dir = zb::test::tempDir("record-kill");
    for (int round = 0; round < 30; ++round) {
        // The writer must be a process of its own, because SIGKILL ends a whole process and cannot
        // be caught, so no tidying up runs in it.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            zb::DataFolder folder;
            folder.setRoot(dir);
            zb::Log log;
            PlayRecord r = sample();
            // The loop has no end, so the child cannot return into the test framework and run the
            // rest of the tests a second time.
            for (int i = 0;; ++i) {
                r.day("2027-01-05").seconds = i;
                // Up to 300 names are added as i grows, so the writes get longer and the kill can
                // fall into files of different sizes.
                r.day("2027-01-05").games["Game" + std::to_string(i % 300)].started = i;
                r.save(folder, log);
            }
        }
        // The wait runs from 2000 to 11000 microseconds in steps of 1500, so that the kills fall
        // at different moments of a write. Round 6 waits 2000 + 6 * 1500 = 11000.
        usleep(2000 + (round % 7) * 1500);
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the file is read, or it could still be writing. Waiting
        // also clears the ended process away.
        waitpid(child, &status, 0);
        std::ifstream in(dir + "/" + PlayRecord::kFile);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        if (text.empty()) continue;  // killed before the first write landed
        PlayRecord back;
        ASSERT_TRUE(PlayRecord::parse(text, back)) << "round " << round << " left a broken record";
    }
    // The next start clears what the killed writes left behind and reads the last whole record.
    zb::DataFolder folder;
    folder.setRoot(dir);
    zb::Log log;
    PlayRecord r = PlayRecord::load(folder, log);
    // At least one of the 30 rounds must have got a whole record onto the disk; otherwise the test
    // would have shown nothing.
    EXPECT_FALSE(r.empty());
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"play_record.json"}) << "no unfinished write is left behind";
}

TEST(PlayRecord, OldDaysAreSummedUpSoTheFileStaysSmall) {
    PlayRecord r;
    std::string today = "2027-03-01";
    // A year of play, every game of a big day played: the file keeps five weeks in detail.
    for (int back = 0; back < 365; ++back) {
        DayRecord& d = r.day(playday::daysBefore(today, back));
        d.seconds = 1800;
        // Each day adds 120 * 2 = 240 games started and 120 finished, the factors used in the
        // totals below.
        for (int g = 0; g < 120; ++g) d.games["SomeGameScene" + std::to_string(g)] = GameTally{"fairground", 2, 1, 15, 1, 0};
        for (char c = 'a'; c <= 'z'; ++c) d.asked[std::string(1, c)] = {3, 2};
    }
    // This day ends up neither among the kept days nor in the totals: today is the last key
    // afterwards, and the earlier seconds hold whole days of 1800 without these 50.
    r.day("2027-03-09").seconds = 50;  // a day after today: a clock set back
    r.sumUpOldDays(today);
    EXPECT_EQ(r.days.size(), static_cast<size_t>(PlayRecord::kDaysKept));
    // Today counts as one of the kept days, hence the minus one. Dates written this way sort as
    // text in calendar order, so the first key is the oldest day.
    EXPECT_EQ(r.days.begin()->first, playday::daysBefore(today, PlayRecord::kDaysKept - 1));
    EXPECT_EQ(r.days.rbegin()->first, today);
    EXPECT_EQ(r.earlier.days, 365 - PlayRecord::kDaysKept);
    EXPECT_DOUBLE_EQ(r.earlier.seconds, 1800.0 * (365 - PlayRecord::kDaysKept));
    // If 35 days are kept, 365 - 35 = 330 are summed up, which gives 240 * 330 = 79200 games
    // started.
    EXPECT_EQ(r.earlier.started, 240 * (365 - PlayRecord::kDaysKept));
    EXPECT_EQ(r.earlier.finished, 120 * (365 - PlayRecord::kDaysKept));
    EXPECT_LT(PlayRecord::serialise(r).size(), PlayRecord::kMaxFileBytes / 2);

    // Days fuller than any child plays: the file is kept small all the same, today in full.
    PlayRecord huge;
    for (int back = 0; back < PlayRecord::kDaysKept; ++back)
        for (int g = 0; g < 1500; ++g)
            huge.day(playday::daysBefore(today, back)).games["AVeryLongGameSceneName" + std::to_string(g)].started = 1;
    std::string dir = zb::test::tempDir("record-huge");
    zb::DataFolder folder;
    folder.setRoot(dir);
    zb::Log log;
    // Nothing here calls sumUpOldDays. All these days are within the range kept in detail, so save
    // itself has to bring the size down.
    ASSERT_TRUE(huge.save(folder, log));
    EXPECT_LE(std::filesystem::file_size(dir + "/" + PlayRecord::kFile), PlayRecord::kMaxFileBytes / 2);
    PlayRecord back = PlayRecord::load(folder, log);
    ASSERT_NE(back.findDay(today), nullptr);
    // The shrinking must take older days first: today comes back with all of its 1500 games.
    EXPECT_EQ(back.findDay(today)->games.size(), 1500u);
    EXPECT_GT(back.earlier.started, 0) << "the oldest days were summed up, not lost";
}

TEST(PlayDay, DatesCountAcrossMonthsYearsAndLeapDays) {
    // The day set here outlives the test, so it is set back near the end. The checks between are
    // EXPECTs, which let the test run on to that line when one fails.
    playday::setToday("2028-03-01");
    EXPECT_EQ(playday::today(), "2028-03-01");
    EXPECT_EQ(playday::daysBefore("2028-03-01", 1), "2028-02-29");
    EXPECT_EQ(playday::daysBefore("2027-01-01", 1), "2026-12-31");
    // A negative count goes forward in time. The leap day above exists because 2028 divides by
    // four, while 2027-02-29 is refused below.
    EXPECT_EQ(playday::daysBefore("2027-01-31", -1), "2027-02-01");
    // Six days lead to the 31st and five more to the 5th, which makes 11.
    EXPECT_EQ(playday::daysBetween("2026-12-25", "2027-01-05"), 11);
    EXPECT_EQ(playday::weekday("2027-01-05"), "Tue");
    for (const char* bad : {"2027-02-29", "2027-13-01", "27-01-05", "2027-01-5x", ""})
        EXPECT_FALSE(playday::isDay(bad)) << bad;
    playday::setToday("");
    EXPECT_TRUE(playday::isDay(playday::today())) << "the device's own date";
}

TEST(PlaySummary, WhatWasAskedIsReadByKindWithWhatWentWellAndWhatWasHard) {
    // The result is the index into PlaySummary::kinds: 0 letters, 1 numbers, 2 colours, 3 shapes,
    // and -1 for a text of no kind. Capitals make no difference. Check for -1 before using it as
    // an index.
    EXPECT_EQ(askedKind("b"), 0);
    EXPECT_EQ(askedKind("Q"), 0);
    EXPECT_EQ(askedKind("12"), 1);
    EXPECT_EQ(askedKind("Red"), 2);
    EXPECT_EQ(askedKind("star"), 3);
    EXPECT_EQ(askedKind("fire engine"), -1);
    EXPECT_EQ(gameTitle("AlphabetBalloons"), "Alphabet Balloons");
    EXPECT_EQ(gameTitle("ToyWords_2"), "Toy Words 2");

    PlayRecord r;
    // Each pair is times asked, then times right at the first try.
    r.day("2027-01-05").asked = {{"a", {5, 5}}, {"q", {4, 1}}, {"m", {4, 3}}, {"7", {2, 2}}, {"blue", {3, 0}}};
    r.day("2027-01-04").asked = {{"a", {1, 0}}, {"circle", {2, 1}}};
    r.day("2027-01-05").seconds = 600;
    r.day("2027-01-03").seconds = 120;
    // The 7 is the number of days in the chart and the 1 the number of days whose questions are
    // counted, so the two ranges are independent.
    PlaySummary today = summarise(r, "2027-01-05", 7, 1);
    // The oldest day comes first and today last. 600 seconds today give 10 at the end, and 120
    // seconds two days ago give 2 in the fifth place; days without play stay in the list as 0.
    EXPECT_EQ(today.minutes, (std::vector<double>{0, 0, 0, 0, 2, 0, 10}));
    EXPECT_EQ(today.dayNames.back(), "2027-01-05");
    const AskedKind& letters = today.kinds[0];
    // a, q and m give 5 + 4 + 4 = 13 asked and 5 + 1 + 3 = 9 right at the first try. The "7"
    // counts under numbers, and yesterday's "a" is outside the one-day range.
    EXPECT_EQ(letters.asked, 13);
    EXPECT_EQ(letters.firstTry, 9);
    EXPECT_EQ(letters.well, std::vector<std::string>{"a"});
    EXPECT_EQ(letters.hard, std::vector<std::string>{"q"}) << "m, three of four, is neither";
    EXPECT_EQ(today.kinds[2].hard, std::vector<std::string>{"blue"});
    EXPECT_EQ(today.kinds[3].asked, 0) << "yesterday's circle is not today's";
    PlaySummary week = summarise(r, "2027-01-05", 7, 7);
    // Seven days take in yesterday's "a" as well, 13 + 1 = 14, and the circle asked twice.
    EXPECT_EQ(week.kinds[0].asked, 14);
    EXPECT_EQ(week.kinds[3].asked, 2);
}
