// Where the canvas sits in a window: the visible width follows the window's aspect but is
// clamped to kSafeWidth..kMaxWidth units; beyond that the canvas is letterboxed (bars above
// and below) or pillarboxed (bars left and right). Also maps window points into the canvas.
#pragma once
#include "platform/ui/camera.h"

namespace zb::sdl {

struct Viewport {
    int x = 0, y = 0;  // top-left corner in output pixels (SDL: y down)
    int w = 0, h = 0;  // size in output pixels
    // The camera drawing into this viewport.
    Camera camera() const {
        Camera c;
        c.screenW = float(w);
        c.screenH = float(h);
        return c;
    }
};

// The viewport for an output of outW x outH pixels.
Viewport fitCanvas(int outW, int outH);

// A point in output pixels (origin top left of the window) to viewport pixels (origin top left
// of the canvas). Points outside the canvas stay outside (negative or beyond w/h).
inline void toViewport(const Viewport& v, float outX, float outY, float& x, float& y) {
    x = outX - float(v.x);
    y = outY - float(v.y);
}

}  // namespace zb::sdl
