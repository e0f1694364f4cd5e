// The toy phone on the real scene: six right keys, six different numbers from 1 to 9, a tick
// each; then the ring and shake, the dance 2.7 s after the sixth key, and the phone upright again.
#include <gtest/gtest.h>

#include <set>

#include "minigames/rotation/phone_game_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "tests/rotation_tap/tap_games.h"

namespace {

// Dials the number on the display until six ticks are shown, then follows the ring, the shake and
// the dance through simulated time. The display decides which key is right, so it has to be read
// again before each tap, and it is empty once the sixth key is in. Progress is read from the
// active ticks, and the rest from the tween, the phone's rotation and the recorded events.
std::string display(zb::test::World& w) { return w.get("UI Root/Phone/Display").get<zb::Label>()->text(); }
std::string key(const std::string& n) { return "PhoneGame_button[id=" + n + "]"; }
int ticksShown(zb::test::World& w) {
    int n = 0;
    // A bool adds as 0 or 1, so the sum is the number of visible ticks.
    for (auto& t : w.get("GameController").get<PhoneGame_Manager>()->ticks) n += t->isActive();
    return n;
}
zb::RotationTween& shake(zb::test::World& w) { return *w.get("UI Root/Phone").get<zb::RotationTween>(); }

}  // namespace

TEST(PhoneGame, SixDifferentNumbersTickOffAndTheDanceFollowsTheRing) {
    // Several fixed seeds vary the numbers asked, yet a failure can be repeated with the seed
    // shown in the trace.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        zb::test::World w(zb::test::World::Options::seeded(seed));
        ASSERT_TRUE(w.load("PhoneGame"));
        EXPECT_EQ(ticksShown(w), 0);
        EXPECT_FALSE(shake(w).enabled()) << "the phone is still at rest";

        std::set<int> asked;
        std::vector<std::string> numbers;
        double sixth = 0;
        for (int i = 0; i < 6; ++i) {
            std::string n = display(w);
            // Stops here on an empty display, as stoi would throw on it.
            ASSERT_FALSE(n.empty());
            int v = std::stoi(n);
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 9);
            asked.insert(v);
            numbers.push_back(n);
            w.tap(key(n));
            // Overwritten at each key, so after the loop it holds the time of the sixth.
            sixth = w->now();
            EXPECT_EQ(ticksShown(w), i + 1);
            // No wait after the sixth key: the checks below must see the phone while it rings, and
            // the 2.6 s must start from that key.
            if (i < 5) w.advance(1);
        }
        EXPECT_EQ(asked.size(), 6u) << "no number is asked twice";
        EXPECT_EQ(display(w), "");
        EXPECT_TRUE(shake(w).enabled());
        EXPECT_EQ(w.count("play", "clip", "SoundFx/phone-ring"), 1);

        std::vector<std::string> spoken;
        for (auto& p : tapgames::playsOn(w, "GameController/Narration", true)) spoken.push_back(p.clip);
        std::vector<std::string> expected;
        for (auto& n : numbers) expected.push_back("Lines/Numbers/" + n);
        EXPECT_EQ(spoken, expected) << "each right key speaks its number";

        // The two waits close in on the dance at 2.7 s: nothing yet at 2.6 s, done by 2.8 s.
        w.advance(2.6);
        EXPECT_EQ(w.count("call", "op", "WinDance"), 0);
        EXPECT_TRUE(shake(w).enabled());
        w.advance(0.2);
        auto wins = tapgames::callTimes(w, "WinDance");
        ASSERT_EQ(wins.size(), 1u);
        EXPECT_NEAR(wins[0] - sixth, 2.7, 0.02);
        EXPECT_FALSE(shake(w).enabled()) << "the shaking stops when the dance starts";
        // Exactly zero, because stopping the tween alone could leave the phone tilted at whatever
        // angle the shake had reached.
        EXPECT_EQ(w.get("UI Root/Phone").localRotation().z, 0.0f) << "the phone stands upright again";
        EXPECT_EQ(tapgames::chimes(w), 0);
        EXPECT_EQ(tapgames::appLines(w, "Lines/Congrats/"), 0) << "this game gives no praise line";
    }
}

TEST(PhoneGame, WrongKeysChangeNothingAndKeysWhileRingingAreWrong) {
    zb::test::World w;
    ASSERT_TRUE(w.load("PhoneGame"));
    std::string asked = display(w);
    // Any key but the asked one will do: 2 when 1 is asked, otherwise 1.
    std::string wrong = asked == "1" ? "2" : "1";
    w.tap(key(wrong));
    w.advance(0.5);
    EXPECT_EQ(display(w), asked);
    EXPECT_EQ(ticksShown(w), 0);
    EXPECT_EQ(tapgames::appLines(w, "Lines/TryAgain/"), 1);

    for (int i = 0; i < 6; ++i) w.tap(key(display(w)));
    tapgames::waitForQuietVoice(w);
    // Drops the try-again line of the first wrong key, so the count of one below comes from the
    // key tapped next.
    w.clearEvents();
    // The display is empty after six right keys, so no key can match and 5 serves as well as
    // another.
    w.tap(key("5"));
    w.advance(0.2);
    EXPECT_EQ(w.count("call", "op", "WinDance"), 0) << "still ringing";
    EXPECT_EQ(ticksShown(w), 6);
    EXPECT_EQ(tapgames::appLines(w, "Lines/TryAgain/"), 1);
}
