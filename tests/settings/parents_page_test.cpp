// The play record as a child plays and the parents' page that shows it: three games played
// through real input are on the page with their time and wrong tries; time on the grown-ups'
// pages does not count; the record is on disk as it is shown; the clear button asks the gate;
// each pack played through earns a star; a damaged record is set aside at start and play goes on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/ui/picture.h"
#include "shell/level_loader.h"
#include "shell/pack_cycle.h"
#include "shell/play_day.h"
#include "shell/play_recorder.h"
#include "shell/play_summary.h"
#include "tests/settings/play_kit.h"
#include "tests/settings/settings_world.h"
#include "tests/support/files.h"
#include "tests/support/solvers.h"

using playkit::text;
using settingstest::SettingsWorld;

namespace {

const PlayRecord& record() { return PlayRecorder::Instance()->record(); }

std::string minutes(double seconds) { return std::to_string(static_cast<int>(std::lround(seconds / 60))) + " min"; }

// The engine time each scene was entered, from the trace.
std::vector<std::pair<std::string, double>> sceneTimes(const zb::test::World& w) {
    std::vector<std::pair<std::string, double>> out;
    for (auto& e : w.eventsOf("scene")) out.push_back({e.str("name"), e.t});
    return out;
}

struct DaySetter {
    explicit DaySetter(const std::string& day) { playday::setToday(day); }
    ~DaySetter() { playday::setToday(""); }
};

}  // namespace

TEST(ParentsPage, ThreeGamesPlayedShowWithTheirTimeAndWrongTriesAndTheGrownUpsTimeIsNotCounted) {
    DaySetter day("2027-01-05");
    SettingsWorld w;
    playkit::FeedbackProbe probe;
    ASSERT_TRUE(w.load("MainMenu"));
    w.advance(150);  // a while on the menu first: play time too
    ASSERT_TRUE(w.load("AlphabetBalloons"));
    std::vector<std::string> played = {"AlphabetBalloons"};
    std::vector<std::pair<std::string, double>> entered = {{"MainMenu", 0}};
    entered.push_back({"AlphabetBalloons", w->now() - zb::test::World::kStep});
    w.clearEvents();
    auto asked = playkit::playBalloons(w, probe, 1);
    ASSERT_EQ(asked.size(), 4u);
    for (int i = 0; i < 60 * 10 && w->sceneName() == "AlphabetBalloons"; ++i) w.frame();
    for (int game = 0; game < 2; ++game) {
        played.push_back(w->sceneName());
        ASSERT_TRUE(zb::test::solvable(played.back())) << played.back();
        auto times = sceneTimes(w);
        ASSERT_FALSE(times.empty());
        entered.push_back(times.back());
        if (game == 0) ASSERT_TRUE(playkit::playToWinAndHandOver(w, probe)) << played.back();
        else {
            // The third game won, the child goes back to the menu before the next one.
            w.clearEvents();
            size_t before = probe.events.size();
            ASSERT_TRUE(zb::test::solveScene(w, played.back()));
            probe.tellUnlessHeard(before, FeedbackKind::Win, played.back());
            w.advance(3);
            w.clearEvents();
            w.pressBack();
            w.frame();
            ASSERT_EQ(w->sceneName(), "MainMenu");
        }
    }
    const double backAt = w->now();
    w.tap("UI Root/SettingsButton");
    w.frame();
    ASSERT_EQ(w->sceneName(), "settings_temp");
    const double playedUntil = w->now();
    w.advance(30);
    w.tap("UI Root/VolumePanel/ParentsButton");
    w.frame();
    ASSERT_EQ(w->sceneName(), "Parents");
    w.advance(120);  // reading the page
    w.frame();

    // The record: each game once, started and finished, with the time between its scene loads.
    const DayRecord* today = record().findDay("2027-01-05");
    ASSERT_NE(today, nullptr);
    EXPECT_NEAR(today->seconds, playedUntil, 0.05) << "play time is the time in the games and the menu, not the settings";
    ASSERT_EQ(today->games.size(), 3u);
    for (size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(played[i]);
        const GameTally& g = today->games.at(played[i]);
        EXPECT_EQ(g.started, 1);
        EXPECT_EQ(g.finished, 1);
        double end = i + 2 < entered.size() ? entered[i + 2].second : backAt;
        EXPECT_NEAR(g.seconds, end - entered[i + 1].second, 0.2);
    }
    EXPECT_EQ(today->games.at("AlphabetBalloons").wrong, 1);
    EXPECT_EQ(today->games.at("AlphabetBalloons").pack, "rotation");
    const AskedTally& first = today->asked.at(asked[0]);
    EXPECT_EQ(first.asked, 1);
    EXPECT_EQ(first.firstTry, 0) << "the letter answered wrong first";
    EXPECT_EQ(today->asked.at(asked[1]).firstTry, 1);

    // The page shows it.
    EXPECT_EQ(text(w, "UI Root/TimePanel/Summary"),
              "Today " + minutes(today->seconds) + "   Last 7 days " + minutes(today->seconds));
    EXPECT_EQ(text(w, "UI Root/TimePanel/Chart/Day6/Minutes"),
              std::to_string(static_cast<int>(std::lround(today->seconds / 60))));
    EXPECT_EQ(text(w, "UI Root/TimePanel/Chart/Day6/Name"), "Today");
    EXPECT_EQ(text(w, "UI Root/TimePanel/Chart/Day5/Name"), "Mon");
    float todayBar = w.get("UI Root/TimePanel/Chart/Day6/Bar").get<zb::Picture>()->height;
    EXPECT_GT(todayBar, w.get("UI Root/TimePanel/Chart/Day5/Bar").get<zb::Picture>()->height * 5)
        << "today's bar stands tall, yesterday's flat";
    std::vector<std::string> rows;
    for (int i = 0; i < 6; ++i) {
        std::string row = "UI Root/GamesPanel/Rows/Row" + std::to_string(i);
        if (!w.find(row)) continue;
        rows.push_back(text(w, row + "/Name"));
        const GameTally& g = today->games.at([&] {
            for (auto& s : played)
                if (gameTitle(s) == rows.back()) return s;
            return std::string();
        }());
        EXPECT_EQ(text(w, row + "/Detail"), "played 1, finished 1");
        EXPECT_EQ(text(w, row + "/Minutes"), minutes(g.seconds));
        EXPECT_EQ(text(w, row + "/Tries"), std::to_string(g.wrong) + (g.wrong == 1 ? " wrong try" : " wrong tries"));
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Alphabet Balloons"), rows.end());
    EXPECT_EQ(w.find("UI Root/GamesPanel/Rows/None"), nullptr);
    EXPECT_EQ(text(w, "UI Root/AskedPanel/Kinds/Letters/Count").rfind("3 of 4", 0), 0u) << "at least the balloons' letters";

    // The file holds the same.
    zb::Log log;
    PlayRecord onDisk = PlayRecord::load(w->dataFolder(), log);
    EXPECT_EQ(PlayRecord::serialise(onDisk), PlayRecord::serialise(record()));
}

TEST(ParentsPage, ClearingTheRecordAsksTheGateAndTheLimitIsAChoiceOfOne) {
    DaySetter day("2027-01-05");
    SettingsWorld w;
    w->preferences().setInt("grownUpGate", 1);
    ASSERT_TRUE(w.load("MainMenu"));
    w.advance(200);
    ASSERT_TRUE(w.load("Parents"));
    EXPECT_EQ(text(w, "UI Root/LimitPanel/Now"), "No daily limit");
    w.tap("UI Root/LimitPanel/Choices/Choice20");
    EXPECT_EQ(w->preferences().getInt("dailyLimitMinutes", -1), 20);
    EXPECT_EQ(text(w, "UI Root/LimitPanel/Now"), "20 minutes a day, 17 min left today");
    int chosen = 0;
    for (auto& c : w.get("UI Root/LimitPanel/Choices").children())
        chosen += c->child("Dot")->get<zb::Picture>()->textureName() == "Textures/UI/radio_on";
    EXPECT_EQ(chosen, 1);
    w->preferences().setInt("dailyLimitMinutes", 25);  // a value the page does not offer
    w.tap("UI Root/RangeWeek");
    EXPECT_EQ(text(w, "UI Root/LimitPanel/Now"), "25 minutes a day, 22 min left today");
    w.tap("UI Root/LimitPanel/Choices/Choice0");
    EXPECT_EQ(w->preferences().getInt("dailyLimitMinutes", -1), 0);

    w.tap("UI Root/PacksPanel/ClearButton");
    ASSERT_NE(w.find(playkit::kGate), nullptr) << "the gate first";
    EXPECT_EQ(text(w, std::string(playkit::kGate) + "/Panel/Caption"), "To clear the play record");
    EXPECT_GT(record().secondsOn("2027-01-05"), 199);
    w.pressBack();  // the back key closes the gate and stays on the page
    w.frame();
    EXPECT_EQ(w.find(playkit::kGate), nullptr);
    EXPECT_EQ(w->sceneName(), "Parents");
    EXPECT_GT(record().secondsOn("2027-01-05"), 199);
    w.tap("UI Root/PacksPanel/ClearButton");
    playkit::passGate(w);
    EXPECT_TRUE(record().empty());
    EXPECT_EQ(text(w, "UI Root/TimePanel/Summary"), "Today 0 min   Last 7 days 0 min");
    zb::Log log;
    EXPECT_TRUE(PlayRecord::load(w->dataFolder(), log).empty()) << "cleared on disk too";
    w.pressBack();
    w.frame();
    EXPECT_EQ(w->sceneName(), "settings_temp") << "back from the page returns to the settings";
}

TEST(ParentsPage, EachPackPlayedThroughEarnsItsPackAStar) {
    SettingsWorld w;
    ASSERT_TRUE(w.load("Packs"));
    // The rescue pack, every game played: the hand-over after the last one ends the pack.
    ASSERT_TRUE(PackCycle::start(w.engine(), "rescue"));
    for (const std::string& game : PackCycle::gamesOf(w.engine(), "rescue")) PackCycle::played(game);
    auto& loader = *w.get("_LevelLoader").get<LevelLoader>();
    w->callNamed(loader, "LoadNextGame");
    w.frame();
    EXPECT_EQ(w->sceneName(), "GameEnd");
    // The Halloween rotation, a full cycle counted.
    PackCycle::clear();
    LevelLoader::levelCounter = LevelLoader::kCycleLength;
    w->callNamed(*w.get("_LevelLoader").get<LevelLoader>(), "LoadNextGame");
    w.frame();
    // Play again on the end scene starts a new cycle: no second star.
    w->callNamed(*w.get("_LevelLoader").get<LevelLoader>(), "LoadNextGame");
    w.frame();
    EXPECT_EQ(record().packStars, (std::map<std::string, int>{{"rescue", 1}, {"rotation", 1}}));
    ASSERT_TRUE(w.load("Parents"));
    EXPECT_NE(w.find("UI Root/PacksPanel/Tiles/Pack_rescue/Star"), nullptr);
    EXPECT_NE(w.find("UI Root/PacksPanel/Tiles/Pack_rotation/Star"), nullptr);
    EXPECT_EQ(w.find("UI Root/PacksPanel/Tiles/Pack_arctic/Star"), nullptr);
    EXPECT_FLOAT_EQ(w.get("UI Root/PacksPanel/Tiles/Pack_arctic").get<zb::Picture>()->alpha(), 0.35f)
        << "not yet played through: dimmed";
    PackCycle::clear();
}

TEST(ParentsPage, ADamagedRecordIsSetAsideAtStartAndPlayIsCountedAfresh) {
    DaySetter day("2027-01-05");
    const std::string dir = zb::test::tempDir("record-damaged-start");
    zb::test::writeFile(dir + "/play_record.json", "{\"record\":1,\"days\":{\"2027-01-05\":{\"seconds\":12");  // cut off
    SettingsWorld w(dir);
    ASSERT_TRUE(w.load("MainMenu"));
    bool told = false;
    for (const std::string& line : w.logs(zb::LogLevel::Error)) told |= line.find("kept aside as") != std::string::npos;
    EXPECT_TRUE(told) << "the damaged file is named in the log";
    EXPECT_TRUE(std::filesystem::exists(dir + "/play_record.json.unreadable"));
    w.advance(90);
    ASSERT_TRUE(w.load("Parents"));
    EXPECT_EQ(text(w, "UI Root/TimePanel/Summary"), "Today 2 min   Last 7 days 2 min");
}
