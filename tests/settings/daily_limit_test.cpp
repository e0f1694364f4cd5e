// The daily limit on the headless clock: reached in the middle of a game, the game ends at its win
// (or two minutes later without one) and the goodbye follows; no tap and no back key leaves the
// goodbye, a relaunch on the same day comes back to it, the grown-up gate opens play again for
// the day, and the next day starts fresh. Off by default.
#include <gtest/gtest.h>

#include "shell/play_day.h"
#include "shell/play_recorder.h"
#include "tests/settings/play_kit.h"
#include "tests/settings/settings_world.h"
#include "tests/support/files.h"

using playkit::text;
using settingstest::SettingsWorld;

namespace {

struct DaySetter {
    explicit DaySetter(const std::string& day) { playday::setToday(day); }
    ~DaySetter() { playday::setToday(""); }
};

std::vector<std::string> scenesSeen(const zb::test::World& w) {
    std::vector<std::string> out;
    for (auto& e : w.eventsOf("scene")) out.push_back(e.str("name"));
    return out;
}

// A world whose child has played `minutes` today, with a limit of `limit` minutes and the gate on.
std::unique_ptr<SettingsWorld> childWhoPlayed(double minutes, int limit, const std::string& dataDir = "") {
    auto w = std::make_unique<SettingsWorld>(dataDir);
    (*w)->preferences().setInt("grownUpGate", 1);
    if (limit >= 0) (*w)->preferences().setInt("dailyLimitMinutes", limit);
    EXPECT_TRUE(w->load("MainMenu"));
    w->advance(minutes * 60);
    return w;
}

}  // namespace

TEST(DailyLimit, ReachedMidGameTheGameEndsAtItsWinAndTheGoodbyeCannotBeLeftByAChild) {
    DaySetter day("2027-01-05");
    auto w = childWhoPlayed(9.75, 10);
    ASSERT_TRUE(w->load("AlphabetBalloons"));
    w->advance(30);  // the limit passes while the child plays
    EXPECT_EQ((*w)->sceneName(), "AlphabetBalloons") << "the game in progress goes on";
    EXPECT_TRUE(PlayRecorder::Instance()->breakDue());
    w->clearEvents();
    playkit::FeedbackProbe probe;
    playkit::playBalloons(*w, probe, 0);
    ASSERT_TRUE(playkit::waitForScene(*w, "Goodbye", 10));
    EXPECT_EQ(scenesSeen(*w), std::vector<std::string>{"Goodbye"})
        << "the win's hand-over brings the goodbye, no other game";
    EXPECT_EQ(PlayRecorder::Instance()->record().findDay("2027-01-05")->games.at("AlphabetBalloons").finished, 1);
    w->advance(0.5);
    EXPECT_EQ(w->count("play", "clip", "Lines/generic/timeForABreak"), 1) << "the goodbye is said";
    EXPECT_EQ(text(*w, "UI Root/Words"), "Time for a break! See you tomorrow!");

    // A child taps everywhere, the grown-ups' corner too, and presses back.
    w->clearEvents();
    for (float x = -1150; x <= 1150; x += 115)
        for (float y = -520; y <= 520; y += 80) {
            w->tapAt({x, y, 0});
            if (static_cast<int>(x + y) % 7 == 0) w->pressBack();
        }
    for (int i = 0; i < 5; ++i) {
        w->pressBack();
        w->frame();
    }
    w->advance(60);
    EXPECT_EQ((*w)->sceneName(), "Goodbye");
    EXPECT_TRUE(scenesSeen(*w).empty()) << "no scene was left, not even for a frame";
    EXPECT_FALSE((*w)->quitRequested());
    double seconds = PlayRecorder::Instance()->record().secondsOn("2027-01-05");
    w->advance(120);
    EXPECT_EQ(PlayRecorder::Instance()->record().secondsOn("2027-01-05"), seconds) << "the goodbye is not play time";

    // The grown-up gate opens play again for today.
    w->tap("UI Root/GrownUpButton");
    ASSERT_NE(w->find(playkit::kGate), nullptr);
    EXPECT_EQ(text(*w, std::string(playkit::kGate) + "/Panel/Caption"), "To play again today");
    playkit::passGate(*w);
    w->frame();
    EXPECT_EQ((*w)->sceneName(), "MainMenu");
    ASSERT_TRUE(w->load("Lamps"));
    w->advance(300);
    EXPECT_EQ((*w)->sceneName(), "Lamps") << "no limit for the rest of the day";
}

TEST(DailyLimit, WithoutAWinTheGameEndsTwoMinutesAfterTheLimit) {
    DaySetter day("2027-01-05");
    auto w = childWhoPlayed(9.5, 10);
    ASSERT_TRUE(w->load("Lamps"));
    w->advance(30);  // the limit is reached now
    w->advance(119);
    EXPECT_EQ((*w)->sceneName(), "Lamps");
    w->advance(2);
    EXPECT_EQ((*w)->sceneName(), "Goodbye");
}

TEST(DailyLimit, ARelaunchOnTheSameDayReturnsToTheGoodbyeAndTheNextDayStartsFresh) {
    const std::string dataDir = zb::test::tempDir("limit-relaunch");
    {
        DaySetter day("2027-01-05");
        auto w = childWhoPlayed(10.2, 10, dataDir);
        w->frame();
        EXPECT_EQ((*w)->sceneName(), "Goodbye") << "on the menu, the goodbye at once";
        w->tap("UI Root/GrownUpButton");
        w->tap("UI Root/GrownUpGate/Panel/Close");  // the cross: nothing opens
        w->frame();
        EXPECT_EQ((*w)->sceneName(), "Goodbye");
    }
    {
        DaySetter day("2027-01-05");
        SettingsWorld w(dataDir);
        ASSERT_TRUE(w.load("MainMenu"));
        w.frame();
        EXPECT_EQ(w->sceneName(), "Goodbye") << "the app started again the same day";
        ASSERT_TRUE(w.load("Packs"));
        w.frame();
        EXPECT_EQ(w->sceneName(), "Goodbye");
        // Midnight passes with the goodbye showing: the new day opens play by itself.
        playday::setToday("2027-01-06");
        w.advance(2);
        EXPECT_EQ(w->sceneName(), "MainMenu");
        EXPECT_LT(PlayRecorder::Instance()->record().secondsOn("2027-01-06"), 3);
        ASSERT_TRUE(w.load("Lamps"));
        w.advance(9 * 60);
        EXPECT_EQ(w->sceneName(), "Lamps") << "a new day's ten minutes";
        EXPECT_GT(PlayRecorder::Instance()->record().secondsOn("2027-01-05"), 600) << "yesterday is kept";
    }
}

TEST(DailyLimit, IsOffUnlessAPositiveNumberOfMinutesIsStored) {
    struct Case {
        int stored;  // -1: nothing stored
        bool limits;
    };
    for (Case c : {Case{-1, false}, Case{0, false}, Case{-5, false}, Case{7, true}}) {
        SCOPED_TRACE(c.stored);
        DaySetter day("2027-01-05");
        auto w = childWhoPlayed(8, c.stored);
        EXPECT_EQ((*w)->sceneName(), c.limits ? "Goodbye" : "MainMenu");
    }
}
