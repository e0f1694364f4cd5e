// Where a frame's item lands on screen, for every drawer of the SDL backend: its centre and
// shown size in output pixels (world y up, screen y down); for a label also the pixel size it is
// rendered at (huge labels are rendered smaller and drawn scaled up), its wrap width, and the
// rectangle of its rendered text inside the label's box (aligned left, centred or right;
// mirrored with the box), turned about the box's centre.
#pragma once
#include <SDL.h>

#include "platform/sdl/viewport.h"
#include "platform/ui/draw_list.h"

namespace zb::sdl {

struct ItemPlace {
    float cx = 0, cy = 0;  // centre, output pixels
    float w = 0, h = 0;    // shown size (mirroring left out), output pixels
};
ItemPlace placeItem(const DrawItem& item, const Viewport& viewport);

struct LabelAsk {
    int px = 0;    // pixel size to render at
    float up = 1;  // drawn this much larger than rendered
    int wrap = 0;  // wrap width in rendered pixels (0: only at newlines)
    SDL_Color rgb{};
};

// False when the label is too small to draw at this scale.
bool askLabel(const DrawItem& item, float scale, LabelAsk& out);

struct LabelPlace {
    SDL_FRect dst;      // the rendered text, unturned, in output pixels
    SDL_FPoint centre;  // the box's centre, which it turns about
};

// textW x textH: the rendered text's size.
LabelPlace placeLabel(const DrawItem& item, const Viewport& viewport, const LabelAsk& ask, int textW, int textH);

}  // namespace zb::sdl
