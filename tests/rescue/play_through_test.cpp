// The whole pack, scene by scene in the pack's order, each won by its solver through real
// input, with no error logged on the way.
#include "tests/rescue/rescue_world.h"
#include "tests/support/solvers.h"

namespace rescue {
namespace {

TEST(RescuePack, EverySceneInThePacksOrderIsWonByItsSolver) {
    const auto scenes = packOrder();
    ASSERT_EQ(scenes.size(), 13u);
    World w;
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(w.load(scene));
        EXPECT_TRUE(w->sceneOrder().end() != std::find(w->sceneOrder().begin(), w->sceneOrder().end(), scene))
            << "listed in the app's scene order";
        w.clearEvents();
        EXPECT_TRUE(zb::test::solveScene(w, scene));
        EXPECT_EQ(danceTimes(w).size(), 1u) << "won once";
        EXPECT_TRUE(w.logs(zb::LogLevel::Error).empty());
    }
}

}  // namespace
}  // namespace rescue
