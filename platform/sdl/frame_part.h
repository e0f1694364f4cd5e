// One changed rectangle of a frame drawn on the CPU (on any of the drawing threads): black bars
// outside the canvas viewport, the clear colour inside (unless the first piece is an opaque
// picture covering it), then every piece back to front over the tiles of its footprint, a
// tinted one multiplied by its colour before it is laid over.
#pragma once
#include <vector>

#include <SDL.h>

#include "platform/sdl/damage_tiles.h"
#include "platform/sdl/draw_piece.h"
#include "platform/sdl/viewport.h"
#include "platform/ui/draw_list.h"

namespace zb::sdl {

// pieces and footprints: one for each other.
void drawFramePart(SDL_Surface* target, const SDL_Rect& part, const Color& clear, const Viewport& viewport,
                   const std::vector<DrawPiece>& pieces, const std::vector<Footprint>& footprints);

}  // namespace zb::sdl
