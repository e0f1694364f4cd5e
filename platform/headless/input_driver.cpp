/*
 * Turns gestures at world points into queued pointer events. Pressing, moving and releasing on
 * their own only queue an event, so their caller has to run a frame afterwards; the tap, drag and
 * back gestures run a frame after each step, so the engine meets press and release in different
 * frames.
 */
#include "platform/headless/input_driver.h"

#include "platform/core/engine.h"
#include "platform/ui/camera.h"

#include <map>

namespace zb {

namespace {
// Keyed by the engine's address and kept outside the drivers, so a pacer holds for every driver on
// that engine.
std::map<const Engine*, std::function<void()>>& pacers() {
    static std::map<const Engine*, std::function<void()>> p;
    return p;
}
}  // namespace

void InputDriver::setPacer(const Engine& e, std::function<void()> pacer) {
    if (pacer) pacers()[&e] = std::move(pacer);
    else pacers().erase(&e);
}

Vec3 InputDriver::toScreen(const Vec3& world) const {
    Vec3 s = Camera::of(e_).worldToScreen(world);
    // Flips y, as the queued events count from the top: at a screen height of 600, y = 200 becomes
    // 400.
    return {s.x, e_.screenHeight() - s.y, 0};
}

void InputDriver::frame() {
    if (frame_) frame_();
    else e_.frame(step_);
}

void InputDriver::down(const Vec3& world, int finger) {
    if (auto it = pacers().find(&e_); it != pacers().end()) {
        auto pace = it->second;  // a copy: the pacer may run frames that change the table
        pace();
    }
    // Converted after the pacer, whose frames may have moved the camera.
    Vec3 s = toScreen(world);
    e_.input().queuePointer({PointerEvent::Kind::Down, finger, s.x, s.y});
}

void InputDriver::move(const Vec3& world, int finger) {
    Vec3 s = toScreen(world);
    e_.input().queuePointer({PointerEvent::Kind::Move, finger, s.x, s.y});
}

void InputDriver::up(const Vec3& world, int finger) {
    Vec3 s = toScreen(world);
    e_.input().queuePointer({PointerEvent::Kind::Up, finger, s.x, s.y});
}

void InputDriver::tap(const Vec3& world, int finger) {
    down(world, finger);
    frame();
    up(world, finger);
    frame();
}

void InputDriver::click(const Vec3& world) { tap(world, kMousePointer); }

void InputDriver::drag(const Vec3& from, const Vec3& to, int finger, int moves) {
    down(from, finger);
    frame();
    for (int i = 1; i <= moves; ++i) {
        // The last move lands exactly on `to`: with 6 moves, i = 3 is halfway and i = 6 gives 1.
        // The cast prevents an integer division.
        move(lerp(from, to, static_cast<float>(i) / moves), finger);
        frame();
    }
    up(to, finger);
    frame();
}

void InputDriver::back() {
    e_.input().queueBack(true);
    frame();
    e_.input().queueBack(false);
    frame();
}

}  // namespace zb
