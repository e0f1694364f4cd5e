// A trial of screen-space placement: when its scene starts it sets off fireworks on its target
// by way of the target's screen point as its camera sees it. The camera is an object whose
// position is the world point at the centre of its view, at the main camera's scale.
#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/core/vec.h"

class ScreenSpaceTest : public zb::Component {
public:
    static void bind(zb::Binder<ScreenSpaceTest>& b);

    // Fields, in declaration order.
    zb::Weak<zb::Object> targetPos;  // where the fireworks go (scene)
    zb::Weak<zb::Object> cam;        // the camera object (scene)

    void started() override;

    // The camera's conversions between world points and screen pixels.
    zb::Vec3 worldToScreen(const zb::Vec3& world) const;
    zb::Vec3 screenToWorld(const zb::Vec3& screen) const;
};
