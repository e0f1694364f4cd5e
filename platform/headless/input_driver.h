// Real input for scripts and tests: touches and mouse presses at world points, turned into
// backend events in screen pixels and fed through whole frames, so hit testing decides.
#pragma once
#include <functional>

#include "platform/core/vec.h"

namespace zb {

class Engine;

class InputDriver {
public:
    InputDriver(Engine& e, double step) : e_(e), step_(step) {}
    // Each frame through `frame` instead of one engine step of fixed length (a window's frame).
    InputDriver(Engine& e, std::function<void()> frame) : e_(e), frame_(std::move(frame)) {}
    void tap(const Vec3& world, int finger = 1);
    void click(const Vec3& world);
    void drag(const Vec3& from, const Vec3& to, int finger = 1, int moves = 6);
    void down(const Vec3& world, int finger);
    void move(const Vec3& world, int finger);
    void up(const Vec3& world, int finger);
    void back();
    void frame();
    // Screen pixels (origin top left) of a world point.
    Vec3 toScreen(const Vec3& world) const;
    // A child who takes its time: called before every press on this engine (it may let frames
    // pass); an empty function, the default, presses at once.
    static void setPacer(const Engine& e, std::function<void()> pacer);

private:
    Engine& e_;
    double step_ = 0;
    std::function<void()> frame_;
};

}  // namespace zb
