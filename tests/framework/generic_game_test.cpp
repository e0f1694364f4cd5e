// The counting manager on the demo scene: the target from the level flag, the cheer for each
// correct drop, one win request 0.6 s after the last, and the pick-up words.
#include <gtest/gtest.h>

#include "framework/custom_generic_game.h"
#include "tests/framework/drag_world.h"

namespace fwtest {
namespace {

TEST(GenericGame, PlayingTheDemoToTheEndRequestsTheWinOnce) {
    DemoWorld w;
    auto* game = w.gameController().get<Custom_GenericGame>();
    ASSERT_EQ(game->winningNumber, 6);  // levelNormal: the normal target
    const char* ids[] = {"cat", "dog", "cow", "pig", "frog", "orange"};
    int n = 0;
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        w.clearEvents();
        w.drag(std::string("Custom_Drag[id=") + id + "]", std::string("Surface_Generic[id=") + id + "]");
        EXPECT_EQ(game->score, ++n);
        EXPECT_EQ(w.count("play", "clip", "SoundFx/pop"), 1);  // the manager's own sound
        if (n < 6) {
            EXPECT_EQ(w.count("play", "clip", "Lines/Congrats/congrats" + std::to_string(n % 4 + 1)), 1);
            w.settle();
        }
    }
    const double lastDrop = w->now();
    EXPECT_EQ(w.count("call", "op", "WinDance"), 0);
    w.advance(0.7);
    auto calls = w.eventsOf("call");
    int wins = 0;
    for (auto& e : calls)
        if (e.str("op") == "WinDance") {
            ++wins;
            EXPECT_NEAR(e.t - lastDrop, 0.6, 2 * zb::test::World::kStep) << "the win comes 0.6 s after the last drop";
        }
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(w.count("play", "clip", "Lines/Congrats/congrats3"), 0);  // no praise for the last one
}

TEST(GenericGame, TheEasyTargetAppliesWithoutTheLevelFlag) {
    DemoWorld w;
    auto* game = w.gameController().get<Custom_GenericGame>();
    game->levelNormal = false;
    game->started();
    EXPECT_EQ(game->winningNumber, game->easyTargetScore);
}

TEST(GenericGame, PickUpWordsComeFromTheMiscAndOptionallyTheAlphabetFolder) {
    for (bool alphabet : {false, true}) {
        SCOPED_TRACE(alphabet ? "alphabetAudio" : "words only");
        DemoWorld w;
        auto* game = w.gameController().get<Custom_GenericGame>();
        game->alphabetAudio = alphabet;
        w.clearEvents();
        game->AudioWhenDragged("a");
        std::vector<std::string> expected;
        if (alphabet) expected.push_back("Lines/Alphabet/a");
        expected.push_back("Lines/Misc/a");
        EXPECT_EQ(w.played(), expected);
        for (auto& e : w.eventsOf("play")) EXPECT_EQ(e.str("source"), "UI Root/GameController/Narration");
    }
}

}  // namespace
}  // namespace fwtest
