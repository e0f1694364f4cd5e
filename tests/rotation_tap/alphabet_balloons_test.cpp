// Alphabet balloons on the real scene: four pops of the letters asked for win; the popped
// letter is spoken a tenth of a second later; wrong balloons and balloons after the win are
// wrong answers; running out of balloons shows no target.
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/rotation/alphabet_balloon_manager.h"
#include "platform/ui/label.h"
#include "tests/rotation_tap/tap_games.h"

namespace {

// Plays the real scene by taps and simulated time, then compares the sign, the manager's score and
// the recorded events with what the taps should cause. The target is read from the sign and turned
// into a balloon selector, so the tests work with whatever letters the scene picked. Each test
// loads its own world, and inside it the sign must be read before a right tap, because that tap
// leads to another target or to an empty sign.
std::string target(zb::test::World& w) { return w.get("UI Root/TargetSign/TargetLetter").get<zb::Label>()->text(); }
AlphabetBalloon_Manager& manager(zb::test::World& w) { return *w.get("GameController").get<AlphabetBalloon_Manager>(); }
std::string balloon(const std::string& letter) { return "AlphabetBalloon_Balloon[id=" + letter + "]"; }

}  // namespace

TEST(AlphabetBalloons, FourPopsOfTheAskedLettersWinAndEachPoppedLetterIsSpoken) {
    zb::test::World w;
    ASSERT_TRUE(w.load("AlphabetBalloons"));
    std::vector<std::string> letters;
    for (auto& go : manager(w).alphabetGos) letters.push_back(go->getInChildren<zb::Label>()->text());
    std::sort(letters.begin(), letters.end());
    // Sorting puts equal letters side by side, so unique returns the end only when nothing
    // repeats; A, A, B would give an iterator one short of it.
    EXPECT_EQ(std::unique(letters.begin(), letters.end()), letters.end()) << "every balloon has its own letter";

    std::vector<std::string> popped;
    std::vector<double> popTimes;
    for (int i = 0; i < 4; ++i) {
        std::string t = target(w);
        ASSERT_EQ(t.size(), 1u);
        ASSERT_TRUE(w.find(balloon(t))) << "the target is on a balloon";
        popped.push_back(t);
        w.tap(balloon(t));
        // Taken before time moves on, so the 0.1 s and 0.5 s delays below count from the pop
        // itself.
        popTimes.push_back(w->now());
        // Two seconds outlast both the spoken letter and, after the fourth pop, the 0.5 s before
        // the dance, so no further wait is needed.
        w.advance(2);
        EXPECT_FALSE(w.find(balloon(t))) << "a popped balloon is gone";
        // The fourth pop brings no new target. An earlier letter coming back would already fail
        // the find above, since its balloon is gone.
        if (i < 3) {
            EXPECT_NE(target(w), t) << "a target is never asked twice";
        }
    }
    EXPECT_EQ(target(w), "");
    EXPECT_EQ(manager(w).score, 4);

    auto spoken = tapgames::playsOn(w, "GameController/Narration", true);
    ASSERT_EQ(spoken.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(spoken[i].clip, "Lines/Alphabet/" + popped[i]) << "the popped letter, not the new target";
        EXPECT_NEAR(spoken[i].t - popTimes[i], 0.1, 0.02);
    }
    auto wins = tapgames::callTimes(w, "WinDance");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_NEAR(wins[0] - popTimes[3], 0.5, 0.02);
    EXPECT_EQ(w.count("play", "clip", "SoundFx/pop"), 4);
    EXPECT_EQ(tapgames::chimes(w), 0) << "this game gives no chime";
}

TEST(AlphabetBalloons, WrongBalloonsStayAndAfterTheWinEveryBalloonIsWrong) {
    zb::test::World w;
    ASSERT_TRUE(w.load("AlphabetBalloons"));
    auto other = [&] {
        // A popped balloon leaves an empty handle in the list, hence the null check. After the win
        // the target is empty, so the first balloon left qualifies.
        for (auto& go : manager(w).alphabetGos)
            if (go && go->getInChildren<zb::Label>()->text() != target(w)) return go->getInChildren<zb::Label>()->text();
        return std::string();
    };

    std::string asked = target(w), wrong = other();
    w.tap(balloon(wrong));
    w.advance(1);
    EXPECT_TRUE(w.find(balloon(wrong)));
    EXPECT_EQ(target(w), asked);
    EXPECT_EQ(manager(w).score, 0);
    EXPECT_EQ(tapgames::appLines(w, "Lines/TryAgain/"), 1);

    for (int i = 0; i < 4; ++i) {
        tapgames::waitForQuietVoice(w);
        w.tap(balloon(target(w)));
    }
    w.advance(1);
    tapgames::waitForQuietVoice(w);
    // The first try-again line and the dance are wiped here, so the counts below belong to the tap
    // after the win alone.
    w.clearEvents();
    std::string left = other();
    ASSERT_FALSE(left.empty());
    w.tap(balloon(left));
    w.advance(0.2);
    EXPECT_TRUE(w.find(balloon(left)));
    EXPECT_EQ(manager(w).score, 4);
    EXPECT_EQ(tapgames::appLines(w, "Lines/TryAgain/"), 1) << "a tap after the win is a wrong answer";
    EXPECT_EQ(w.count("call", "op", "WinDance"), 0);
}

TEST(AlphabetBalloons, RunningOutOfBalloonsShowsNoTargetInsteadOfFailing) {
    zb::test::World w;
    ASSERT_TRUE(w.load("AlphabetBalloons"));
    // The target already on the sign stays, so this tap still scores; the choice of the next one
    // then finds nothing to take.
    manager(w).selectedLetters.clear();  // as if the scene had only one balloon
    w.tap(balloon(target(w)));
    w.advance(0.5);
    EXPECT_EQ(manager(w).score, 1);
    EXPECT_EQ(target(w), "");
    EXPECT_FALSE(w.logs(zb::LogLevel::Error).empty());
}
