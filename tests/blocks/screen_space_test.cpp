// The screen-space trial: its fireworks land on the target, also when the camera looks at
// another part of the world; the screen point is turned back into a world point first.
#include <gtest/gtest.h>

#include "minigames/blocks/screen_space_test.h"
#include "tests/blocks/blocks_games.h"

namespace {

std::vector<zb::Vec3> bursts(const zb::test::World& w) {
    std::vector<zb::Vec3> out;
    for (auto& e : w.events)
        if (e.ev == "spawn" && e.str("template") == "Prefabs/Fireworks") {
            auto* p = e.field("pos");
            out.push_back({static_cast<float>(p->items[0].number), static_cast<float>(p->items[1].number), 0});
        }
    return out;
}

TEST(ScreenSpaceTest, TheFireworksLandOnTheTargetWhereverTheCameraLooks) {
    zb::test::World w;
    ASSERT_TRUE(w.load("ScreenSpaceTest"));
    const zb::Vec3 star = w.get("UI Root/Star").worldPosition();
    auto shown = bursts(w);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0].x, star.x, 0.01);
    EXPECT_NEAR(shown[0].y, star.y, 0.01);

    // The same with the camera moved off the origin.
    w.get("UI Root/Camera").setLocalPosition({-250, 120, 0});
    w.clearEvents();
    w.get("Trial").get<ScreenSpaceTest>()->started();
    shown = bursts(w);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0].x, star.x, 0.01);
    EXPECT_NEAR(shown[0].y, star.y, 0.01);
}

TEST(ScreenSpaceTest, WithoutItsCameraItLogsAndShowsNothing) {
    zb::test::World w;
    ASSERT_TRUE(w.load("ScreenSpaceTest"));
    auto& trial = *w.get("Trial").get<ScreenSpaceTest>();
    trial.cam = nullptr;
    w.clearEvents();
    trial.started();
    EXPECT_TRUE(bursts(w).empty());
    EXPECT_FALSE(w.logs().empty());
}

}  // namespace
