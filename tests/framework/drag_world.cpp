#include "tests/framework/drag_world.h"

#include <gtest/gtest.h>

namespace fwtest {

void registerStandIns() {
    static const bool done = [] {
        auto& r = zb::test::World::registry();
        r.add<MatchCounter>("Test_MatchCounter");
        r.add<MatchById>("Test_MatchById");
        r.add<MatchByObject>("Test_MatchByObject");
        return true;
    }();
    (void)done;
}

namespace {
// Called for the base class's argument, so registration runs before the world exists.
zb::test::World::Options seeded(std::uint64_t seed) {
    registerStandIns();
    zb::test::World::Options o;
    o.seed = seed;
    return o;
}
}  // namespace

DemoWorld::DemoWorld() : DemoWorld(1) {}

DemoWorld::DemoWorld(std::uint64_t seed) : zb::test::World(seeded(seed)) {
    EXPECT_TRUE(load("DragDemo"));
    // front() runs only when the check fails, so never on an empty list.
    EXPECT_TRUE(logs(zb::LogLevel::Error).empty()) << logs(zb::LogLevel::Error).front();
}

void clearSwitches(Custom_Drag& d) {
    d.destroyMe = d.destroyOther = d.matchPosition = d.sendID = false;
    d.audioWhenDragged = d.sendObject = d.disableSurfaceCollider = false;
    d.replaceSurfaceTexture.clear();
}

}  // namespace fwtest
