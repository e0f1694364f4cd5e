// The main camera: the virtual canvas is 1080 units high, centred on the world origin with y
// up, and scaled to the window; the width follows the window's aspect. Screen points are
// pixels with the origin at the bottom left (touch positions), depth ignored.
#pragma once
#include "platform/core/vec.h"

namespace zb {

class Engine;

constexpr float kCanvasHeight = 1080;
constexpr float kSafeWidth = 1440;  // layout stays inside this width
constexpr float kMaxWidth = 2400;   // and fills up to this one

struct Camera {
    float screenW = 1920, screenH = 1080;
    float scale() const { return screenH / kCanvasHeight; }  // pixels per world unit
    float visibleWidth() const { return screenW / scale(); }
    Vec3 screenToWorld(const Vec3& s) const { return {(s.x - screenW / 2) / scale(), (s.y - screenH / 2) / scale(), s.z}; }
    Vec3 worldToScreen(const Vec3& w) const { return {w.x * scale() + screenW / 2, w.y * scale() + screenH / 2, w.z}; }
    static Camera of(const Engine& e);
};

// The touch point: the first touch (or, with mouseFallback, the mouse when nothing touches),
// at depth 0.41, in world space. False when there is no such point.
bool touchPoint(Engine& e, bool mouseFallback, Vec3& world);

}  // namespace zb
