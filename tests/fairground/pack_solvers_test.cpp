// Every scene of the pack's order is won by its solver (the monkey's "still winnable" check and
// the gallery rely on them), and each win hands over to the next game.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/solvers.h"
#include "tests/support/world.h"

TEST(FairgroundPack, EverySceneInThePackOrderIsWonByItsSolverAndHandsOver) {
    std::ifstream order(zb::test::contentSource() + "/scenes/fairground/order.txt");
    ASSERT_TRUE(order) << "the pack's scene order";
    int scenes = 0;
    for (std::string scene; std::getline(order, scene);) {
        if (scene.empty() || scene[0] == '#') continue;
        SCOPED_TRACE(scene);
        ++scenes;
        zb::test::World w;
        ASSERT_TRUE(w.load(scene));
        ASSERT_TRUE(zb::test::solvable(scene));
        EXPECT_TRUE(zb::test::solveScene(w, scene));
        w.advance(12);
        EXPECT_NE(w->sceneName(), scene) << "the win hands over to the next game";
        EXPECT_TRUE(w.logs(zb::LogLevel::Error).empty());
    }
    EXPECT_EQ(scenes, 16);
}
