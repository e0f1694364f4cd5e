// The letterboxing rule of the canvas (see viewport.h).
#include "platform/sdl/viewport.h"

#include <cmath>

namespace zb::sdl {

Viewport fitCanvas(int outW, int outH) {
    Viewport v;
    if (outW <= 0 || outH <= 0) return v;
    double aspect = double(outW) / double(outH);
    double minAspect = kSafeWidth / kCanvasHeight, maxAspect = kMaxWidth / kCanvasHeight;
    if (aspect > maxAspect) {  // too wide: pillarbox
        v.h = outH;
        v.w = int(std::lround(outH * maxAspect));
    } else if (aspect < minAspect) {  // too tall: letterbox
        v.w = outW;
        v.h = int(std::lround(outW / minAspect));
    } else {
        v.w = outW;
        v.h = outH;
    }
    v.x = (outW - v.w) / 2;
    v.y = (outH - v.h) / 2;
    return v;
}

}  // namespace zb::sdl
