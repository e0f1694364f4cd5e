// The fire pole on the real scene: four different answers with the right one among them, in
// places that change from scene to scene; after the start button the light flashes once every
// 2 s for 1 s, counted aloud on easy only; the answers come a second after the last flash; a
// wrong answer is a try-again that leaves every answer live; the right one whistles, sends the
// dinosaur down the pole and wins 1.5 s later; the start button replays the flashes.
#include "minigames/rescue/fire_pole_manager.h"
#include "platform/ui/label.h"
#include "tests/rescue/rescue_world.h"

#include <set>

namespace rescue {
namespace {

// Drives the fire pole scene through simulated taps and simulated time, then checks the manager's
// state and the recorded events. The tests share one path: load a world, press start with
// flashAll, advance the clock past the flashes, then tap an answer or start again. Clearing the
// events between steps matters, because the time and sound checks read whatever has been recorded
// since the last clear.
FirePole_Manager& manager(World& w) { return *w.get("UI Root/GameController").get<FirePole_Manager>(); }
std::string answer(int i) { return "UI Root/Answers/Answer" + std::to_string(i); }
std::string labelOf(FirePole_Manager& m, int i) { return m.numberLabels[static_cast<size_t>(i)]->text(); }

// Times at which the light was switched on (value true) or off.
std::vector<double> lightTimes(const World& w, bool on) {
    std::vector<double> out;
    for (auto& e : w.events)
        if (e.ev == "active" && e.str("object") == "UI Root/Alarm/Light" && e.field("value")->boolean == on)
            out.push_back(e.t);
    return out;
}

// Presses start and waits until the answers are up; returns the time of the press.
double flashAll(World& w) {
    w.tap("UI Root/Start");
    const double pressed = w->now();
    // Flash k, counted from 0, comes 0.5 + 2k s after the press, and the answers 1 s after the
    // last one. For a winning number of 3 the flashes come at 0.5, 2.5 and 4.5 s and the answers
    // at 5.5 s; the wait ends at 6.7 s.
    w.advance(0.5 + 2.0 * manager(w).winningNumber + 0.2);
    return pressed;
}

TEST(FirePole, FourDifferentAnswersOneOfThemRightInPlacesThatChange) {
    std::set<float> rightSpots;
    std::set<int> flashes;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        World::Options o;
        o.seed = seed;
        World w(o);
        ASSERT_TRUE(w.load("FirePole"));
        auto& m = manager(w);
        // At least three flashes, although a wrong answer may show 1 or 2.
        EXPECT_GE(m.winningNumber, 3);
        EXPECT_LE(m.winningNumber, 10);
        flashes.insert(m.winningNumber);
        std::set<int> shown;
        std::set<float> spots;
        for (int i = 0; i < 4; ++i) {
            int n = std::stoi(labelOf(m, i));
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 10);
            // The sets drop repeats, so a size of 4 after the loop proves that no two labels are
            // equal.
            shown.insert(n);
            spots.insert(m.numberObjects[static_cast<size_t>(i)]->worldPosition().x);
            EXPECT_FALSE(m.numberObjects[static_cast<size_t>(i)]->isActive()) << "answers wait for the flashes";
        }
        // Index 0 is the right answer in every scene; only its position moves. The later tests
        // rely on this when they tap answer 0 to win and answer 2 to be wrong.
        EXPECT_EQ(labelOf(m, 0), std::to_string(m.winningNumber)) << "the right answer is on the right button";
        EXPECT_EQ(shown.size(), 4u) << "four different numbers";
        EXPECT_EQ(spots, (std::set<float>{-345, -115, 115, 345})) << "the answers share the four spots";
        rightSpots.insert(m.numberObjects[0]->worldPosition().x);
    }
    EXPECT_EQ(rightSpots.size(), 4u) << "the right answer turns up in every spot";
    // Winning numbers run from 3 to 10, eight values, and the 30 seeds must draw at least six of
    // them.
    EXPECT_GE(flashes.size(), 6u);
}

class FirePoleLevels : public testing::TestWithParam<bool> {};

TEST_P(FirePoleLevels, TheLightFlashesTheNumberOfTimesAndOnEasyEachFlashIsCounted) {
    const bool normal = GetParam();
    World w(normal ? World::Options{} : withFlag("FirePole", "normal", false));
    ASSERT_TRUE(w.load("FirePole"));
    auto& m = manager(w);
    const int n = m.winningNumber;
    w.clearEvents();
    const double pressed = flashAll(w);

    auto on = lightTimes(w, true), off = lightTimes(w, false);
    ASSERT_EQ(on.size(), static_cast<size_t>(n)) << "one flash a number";
    ASSERT_EQ(off.size(), static_cast<size_t>(n - 1)) << "every flash but the last goes dark";
    for (int k = 0; k < n; ++k) {
        EXPECT_NEAR(on[k] - pressed, 0.5 + 2.0 * k, 0.02) << "flash " << k + 1;
        if (k + 1 < n) {
            EXPECT_NEAR(off[k] - on[k], 1.0, 0.02) << "flash " << k + 1 << " lasts a second";
        }
    }
    EXPECT_TRUE(w.get("UI Root/Alarm/Light").isActive()) << "the last flash stays on";
    EXPECT_EQ(playsOn(w, kSoundFx, false).size(), static_cast<size_t>(n)) << "a beep a flash";

    std::vector<std::string> counted;
    if (!normal)
        for (int k = 1; k <= n; ++k) counted.push_back("Lines/Numbers/" + std::to_string(k));
    EXPECT_EQ(oneShotsOn(w, kNarration), counted);

    auto up = callTimes(w, "ActivateUserButtons");
    ASSERT_EQ(up.size(), 1u);
    EXPECT_NEAR(up[0] - on.back(), 1.0, 0.02) << "the answers come a second after the last flash";
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.find(answer(i))) << "answer " << i << " is up";
    EXPECT_TRUE(w.find("UI Root/Start")) << "start is back for a replay";
}

INSTANTIATE_TEST_SUITE_P(Levels, FirePoleLevels, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "normal" : "easy"; });

// The parents' choice reaches the shipped scene (made for the normal level): with easy stored
// every flash is counted aloud, with normal stored none is.
TEST(FirePole, TheStoredChoiceOfEasyCountsEveryFlashAloud) {
    for (const char* stored : {"easy", "normal"}) {
        SCOPED_TRACE(stored);
        World w;
        w->preferences().setString("DifficultyLevel", stored);
        ASSERT_TRUE(w.load("FirePole"));
        const int n = manager(w).winningNumber;
        w.clearEvents();
        flashAll(w);
        std::vector<std::string> counted;
        if (std::string(stored) == "easy")
            for (int k = 1; k <= n; ++k) counted.push_back("Lines/Numbers/" + std::to_string(k));
        EXPECT_EQ(oneShotsOn(w, kNarration), counted);
    }
}

TEST(FirePole, AWrongAnswerIsATryAgainAndEveryAnswerStaysLive) {
    World w;
    ASSERT_TRUE(w.load("FirePole"));
    flashAll(w);
    // Drops the events of the flashing, so only what the wrong tap causes is counted.
    w.clearEvents();
    w.tap(answer(2));
    w.advance(0.5);
    EXPECT_EQ(zb::test::appLines(w, "Lines/TryAgain/"), 1);
    EXPECT_TRUE(callTimes(w, "WinDance").empty());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.find(answer(i))) << i;
    EXPECT_TRUE(manager(w).winningButton->enabled());
}

TEST(FirePole, TheRightAnswerWhistlesSendsTheDinosaurDownAndWinsOnce) {
    World w;
    ASSERT_TRUE(w.load("FirePole"));
    auto& m = manager(w);
    flashAll(w);
    w.clearEvents();
    zb::Object& slider = w.get("UI Root/Slider");
    // Taken before the tap, as the height from which the slide is measured.
    const float top = slider.localPosition().y;
    w.tap(answer(0));
    const double tapped = w->now();
    EXPECT_FALSE(m.winningButton->enabled()) << "the right answer counts once";
    EXPECT_FALSE(w.find("UI Root/Start")) << "no replay after the answer";
    EXPECT_TRUE(m.dinoSlide->enabled());
    // The default scene flashes without counting aloud, so this spoken number comes from the
    // answer itself.
    EXPECT_EQ(oneShotsOn(w, kNarration), (std::vector<std::string>{"Lines/Numbers/" + std::to_string(m.winningNumber)}));
    EXPECT_EQ(oneShotsOn(w, kSoundFx), (std::vector<std::string>{"SoundFx/Whistle"}));
    EXPECT_EQ(chimes(w), 1);
    EXPECT_EQ(fireworks(w), 1);
    // Stops 0.1 s short of the win, when the slide must already have gone down more than 400
    // units. The 0.5 s after the second tap then carries the clock past the win at 1.5 s.
    w.advance(1.4);
    EXPECT_LT(slider.localPosition().y, top - 400) << "the dinosaur is down the pole";
    w.tap(answer(0));  // the right button is off now
    w.advance(0.5);
    auto wins = callTimes(w, "WinDance");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_NEAR(wins[0] - tapped, 1.5, 0.02);
}

TEST(FirePole, StartWhileAnsweringReplaysTheFlashesFromOneWithTheAnswersStillLive) {
    // Easy is needed here because only there is each flash counted aloud, which makes the restart
    // from one audible.
    World w(withFlag("FirePole", "normal", false));
    ASSERT_TRUE(w.load("FirePole"));
    auto& m = manager(w);
    flashAll(w);
    w.clearEvents();
    w.tap("UI Root/Start");
    // Just past the first flash at 0.5 s and well before the second at 2.5 s, so the counter must
    // read 1.
    w.advance(0.6);
    EXPECT_EQ(m.counter, 1) << "counting starts again";
    EXPECT_EQ(oneShotsOn(w, kNarration), (std::vector<std::string>{"Lines/Numbers/1"}));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.find(answer(i))) << i;
    w.advance(2.0 * m.winningNumber);
    EXPECT_EQ(m.counter, m.winningNumber) << "and ends at the same number";
    // The first round left the light on, yet the replay must still record a full set of
    // switch-ons, one for each flash.
    EXPECT_EQ(lightTimes(w, true).size(), static_cast<size_t>(m.winningNumber));
}

}  // namespace
}  // namespace rescue
