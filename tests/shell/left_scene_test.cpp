// What a scene asked of the shared feedback for later (praise, try-again, the reminder) is dropped
// when the child leaves the scene.
#include <gtest/gtest.h>

#include "framework/shared_feedback.h"
#include "minigames/rotation/colour_board_manager.h"
#include "tests/support/world.h"

namespace {

TEST(LeftScene, PraiseAskedForInASceneTheChildLeftIsNotSpokenInTheMenu) {
    zb::test::World w;
    ASSERT_TRUE(w.load("MainMenu"));
    ASSERT_TRUE(w.load("ColourBoard"));
    w.tap("ColourBoard_Tapped[id=semicircle]");  // red is picked at the start: right, praise in 0.5 s
    ASSERT_EQ(w.get("GameController").get<ColourBoard_Manager>()->score, 1);
    w.pressBack();
    w.advance(2);
    EXPECT_EQ(w->sceneName(), "MainMenu");
    EXPECT_EQ(w.count("call", "op", "UserScoredAPoint"), 0);
    for (auto& e : w.eventsOf("play"))
        EXPECT_EQ(e.str("clip").rfind("Lines/Congrats/", 0), std::string::npos) << e.str("clip");
}

}  // namespace

namespace {

bool anyAfter(const zb::test::World& w, double t, const std::string& folder) {
    for (auto& e : w.events)
        if (e.t >= t && (e.ev == "play" || e.ev == "start") && e.str("clip").rfind(folder, 0) == 0) return true;
    return false;
}

TEST(LeftScene, TryAgainAndTheReminderAskedForInASceneTheChildLeftAreNotSpokenInTheMenu) {
    zb::test::World w;
    ASSERT_TRUE(w.load("MainMenu"));
    ASSERT_TRUE(w.load("AlphabetBears"));
    w.waitVoiceQuiet();
    // Two bears that do not match: the try-again comes a second later, unless the child leaves.
    w.tap("button:Upper_a");
    w.advance(0.1);
    w.tap("button:Lower_b");
    w.advance(0.3);
    w.pressBack();
    w.advance(0.1);
    ASSERT_EQ(w->sceneName(), "MainMenu");
    double menu = w->now();
    w.advance(3);
    EXPECT_FALSE(anyAfter(w, menu, "Lines/TryAgain/"));
    EXPECT_FALSE(anyAfter(w, menu, "Lines/UserMessages/AlphabetBears"));
}

TEST(LeftScene, TheReminderOfAWrongAnswerJustBeforeLeavingIsNotSaidInTheNextScene) {
    zb::test::World w;
    ASSERT_TRUE(w.load("MainMenu"));
    ASSERT_TRUE(w.load("AlphabetBears"));
    auto* shared = SharedFeedback::instance();
    ASSERT_NE(shared, nullptr);
    shared->wrongAnswerCount = 2;  // the next counted wrong answer brings the reminder
    w.waitVoiceQuiet();
    shared->UserMadeAMistake();  // its count follows 0.5 s later
    w.advance(0.1);
    w.pressBack();
    w.advance(0.1);
    ASSERT_EQ(w->sceneName(), "MainMenu");
    double menu = w->now();
    w.advance(3);
    EXPECT_EQ(shared->wrongAnswerCount, 3) << "the wrong answer still counts";
    for (auto& e : w.events)
        if (e.t >= menu && e.ev == "call") {
            EXPECT_NE(e.str("op"), "WrongAnswer");
        }
}

}  // namespace
