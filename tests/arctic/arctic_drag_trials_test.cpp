// The two drag items without a game, on their trial scene: one grows to 1.3 times its width when
// picked up and to 2 when let go, and is then fixed; the other only writes what it was let go
// over to the log (a try-again where it is not a cup) and stays where it was dropped. And the
// ice crystals: a wrong shadow sends a crystal back, its own shadow melts it away.
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/arctic/ice_crystal_manager.h"
#include "tests/arctic/arctic_play.h"

namespace {

using namespace arctic;

bool logged(World& w, const std::string& line) {
    auto logs = w.logs(zb::LogLevel::Info);
    return std::any_of(logs.begin(), logs.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
}

TEST(ArcticDragTrial, TheGrowerGrowsWhileCarriedAndStaysBigAndFixedOnceLetGo) {
    World w;
    ASSERT_TRUE(w.load("ArcticDragTrial"));
    zb::Object& grower = w.get("UI Root/Grower");
    zb::Vec3 from = w.get("UI Root/Grower").worldPosition();
    w.touchDown(from, 1);
    w.frame();
    w.touchMove(from + zb::Vec3{40, 0, 0}, 1);
    w.frame();
    EXPECT_FLOAT_EQ(grower.localScale().x, 1.3f) << "1.3 times its width while carried";
    w.touchUp(from + zb::Vec3{80, 0, 0}, 1);
    w.frame();
    EXPECT_EQ(grower.localScale(), (zb::Vec3{2, 2, 2}));
    zb::Vec3 dropped = grower.worldPosition();
    w.dragTo("UI Root/Grower", {-500, -300, 0});
    EXPECT_EQ(grower.worldPosition(), dropped) << "once let go it cannot be picked up again";
}

TEST(ArcticDragTrial, TheLoggerWritesWhatItWasLetGoOverAndNeverMovesBack) {
    World w;
    ASSERT_TRUE(w.load("ArcticDragTrial"));
    quiet(w);
    w.dragTo("UI Root/Logger", {-100, -350, 0});
    EXPECT_TRUE(logged(w, "released"));
    EXPECT_TRUE(logged(w, "rest position"));
    EXPECT_EQ(zb::test::appLines(w, "Lines/TryAgain/"), 1) << "nothing under it is a mistake";
    EXPECT_NEAR(w.get("UI Root/Logger").worldPosition().x, -100, 1) << "it is not sent back";

    w.drag("UI Root/Logger", "UI Root/Cup");
    EXPECT_TRUE(logged(w, "Surface hit"));
    EXPECT_TRUE(logged(w, "Surface code working")) << "the cup of its id";
}

TEST(IceCrystal, AWrongShadowSendsTheCrystalBackItsOwnKeepsIt) {
    World w;
    ASSERT_TRUE(w.load("IceCrystal"));
    zb::Object& crystal = w.get("Drag_IceCrystals[id=pink]");
    zb::Vec3 start = crystal.localPosition();
    quiet(w);
    w.drag("Drag_IceCrystals[id=pink]", "Surface_Generic[id=green]");
    EXPECT_EQ(crystal.localPosition(), start);
    EXPECT_EQ(zb::test::appLines(w, "Lines/TryAgain/"), 1);
    w.drag("Drag_IceCrystals[id=pink]", "Surface_Generic[id=pink]");
    w.advance(0.1);
    EXPECT_EQ(manager<IceCrystal_Manager>(w).score, 1);
    const zb::Vec3 shadow = w.get("Surface_Generic[id=pink]").worldPosition();
    EXPECT_NEAR(crystal.worldPosition().x, shadow.x, 1) << "the matched crystal stays on its shadow";
    EXPECT_NEAR(crystal.worldPosition().y, shadow.y, 1);
    w.drag("Drag_IceCrystals[id=pink]", "Surface_Generic[id=green]");
    EXPECT_NEAR(crystal.worldPosition().x, shadow.x, 1) << "and cannot be picked up again";
    EXPECT_EQ(manager<IceCrystal_Manager>(w).score, 1);
}

}  // namespace
