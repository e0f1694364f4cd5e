// Every scene of the pack's order is won by its solver from a fresh start, so the monkey's
// "still winnable" check and the gallery can rely on them.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/solvers.h"
#include "tests/support/world.h"

namespace {

std::vector<std::string> packOrder() {
    std::vector<std::string> out;
    std::ifstream in(zb::test::contentSource() + "/scenes/blocks/order.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') out.push_back(line);
    return out;
}

TEST(BlocksPack, EverySceneOfTheOrderIsWonByItsSolver) {
    auto scenes = packOrder();
    ASSERT_EQ(scenes.size(), 15u) << "the pack's fifteen games";
    for (auto& scene : scenes) {
        zb::test::World w;
        ASSERT_TRUE(w.load(scene)) << scene;
        ASSERT_TRUE(zb::test::solvable(scene)) << scene;
        EXPECT_TRUE(zb::test::solveScene(w, scene)) << scene;
        EXPECT_TRUE(w.logs(zb::LogLevel::Error).empty()) << scene;
    }
}

}  // namespace
