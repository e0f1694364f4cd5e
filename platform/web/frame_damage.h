// What changed on screen from one frame's list to the next, as a few rectangles in output
// pixels, so that only they are drawn again (the canvas keeps the rest of the last frame).
// Items are paired by their place in the lists; an item that differs in anything marks where it
// was and where it is now (turned pictures by their turned bounds, labels by a box their text
// cannot leave). Lists of different lengths or clear colours, or too many changes, are the
// whole frame; identical lists change nothing.
#pragma once
#include <vector>

#include <SDL.h>

#include "platform/sdl/viewport.h"
#include "platform/ui/draw_list.h"

namespace zb::web {

struct FrameDamage {
    bool whole = false;
    std::vector<SDL_Rect> rects;  // when not whole: clipped to the output (they may overlap)
    bool none() const { return !whole && rects.empty(); }
};

// At most this many rectangles; more are merged into their bounds.
constexpr std::size_t kMaxDamageRects = 8;

FrameDamage frameDamage(const DrawList& before, const DrawList& now, const sdl::Viewport& viewport, int outW, int outH);

// The screen bounds of one item (output pixels), margin included.
SDL_Rect itemBounds(const DrawItem& item, const sdl::Viewport& viewport);

}  // namespace zb::web
