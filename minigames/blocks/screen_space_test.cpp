/*
 * Converts between world points and screen pixels for a chosen camera object, and at scene start
 * uses the round trip to place fireworks on the target. The object's x and y are taken off before
 * the engine camera's conversion and added back after the return one, so the two must stay mirror
 * images.
 */
#include "minigames/blocks/screen_space_test.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/camera.h"

namespace {

zb::Vec3 camCentre(const zb::Weak<zb::Object>& cam) {
    zb::Object* c = cam.get();
    return c ? c->worldPosition() : zb::Vec3{};
}

}  // namespace

void ScreenSpaceTest::bind(zb::Binder<ScreenSpaceTest>& b) {
    b.field("targetPos", &ScreenSpaceTest::targetPos);
    b.field("cam", &ScreenSpaceTest::cam);
}

zb::Vec3 ScreenSpaceTest::worldToScreen(const zb::Vec3& world) const {
    zb::Vec3 c = camCentre(cam);
    // With the camera object at x 3, a target at x 5 is converted as 2, and screenToWorld turns 2
    // back into 5; z passes without an offset.
    return zb::Camera::of(engine()).worldToScreen({world.x - c.x, world.y - c.y, world.z});
}

zb::Vec3 ScreenSpaceTest::screenToWorld(const zb::Vec3& screen) const {
    zb::Vec3 c = camCentre(cam);
    zb::Vec3 w = zb::Camera::of(engine()).screenToWorld(screen);
    return {w.x + c.x, w.y + c.y, w.z};
}

void ScreenSpaceTest::started() {
    zb::Object* target = targetPos.get();
    if (!target || !cam.get()) {
        engine().log().warn("ScreenSpaceTest: no target or no camera; no fireworks");
        return;
    }
    // The screen point is pixels; turned back into a world point it lands on the target.
    zb::Vec3 screen = worldToScreen(target->worldPosition());
    engine().instantiate("Prefabs/Fireworks", screenToWorld(screen));
}
