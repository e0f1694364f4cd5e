// What a scene asked of the app object for later is dropped when the child leaves the scene.
#include <gtest/gtest.h>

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
    for (auto& e : w.eventsOf("play")) EXPECT_EQ(e.str("clip").rfind("Lines/Congrats/", 0), std::string::npos) << e.str("clip");
}

}  // namespace
