/*
 * Builds the camera from the engine's screen size and turns the touch or mouse position into a
 * world point.
 */
#include "platform/ui/camera.h"

#include "platform/core/engine.h"

namespace zb {

Camera Camera::of(const Engine& e) {
    Camera c;
    c.screenW = e.screenWidth();
    c.screenH = e.screenHeight();
    return c;
}

bool touchPoint(Engine& e, bool mouseFallback, Vec3& world) {
    const InputState& in = e.input();
    Vec3 screen;
    if (!in.touches().empty()) screen = in.touches().front().screen;
    else if (mouseFallback) screen = in.mousePosition();
    else return false;
    // Set before the conversion, which passes z through unscaled.
    screen.z = 0.41f;
    world = Camera::of(e).screenToWorld(screen);
    return true;
}

}  // namespace zb
