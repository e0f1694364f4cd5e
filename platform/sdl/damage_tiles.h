// The grid of small tiles on which the CPU compositor marks what changed in a frame, and the
// rectangles the marked tiles join into (the parts that are drawn again). A piece's footprint
// is the tiles of its rectangle where it may show a pixel that is not zero.
#pragma once
#include <vector>

#include <SDL.h>

#include "platform/sdl/draw_piece.h"

namespace zb::sdl {

inline constexpr int kDamageTile = 16;  // the grid changes are marked on, in target pixels

// Tile columns tx0 .. tx0 + tw - 1, rows ty0 .. ty0 + th - 1 of a piece's rectangle.
struct Footprint {
    int tx0 = 0, ty0 = 0, tw = 0, th = 0;
    bool whole = true;         // every tile (no mask kept)
    std::vector<Uint8> tiles;  // tw x th, row by row, when not whole
    bool at(int tx, int ty) const { return whole || tiles[size_t(ty - ty0) * tw + (tx - tx0)]; }
};

class DamageTiles {
public:
    // A grid over a target of w x h pixels, nothing marked.
    void reset(int w, int h);
    void mark(int x0, int y0, int x1, int y1);
    // Where the piece shows something: its footprint's tiles.
    void mark(const DrawPiece& p, const Footprint& f);
    // The marked tiles as rectangles that do not overlap, clipped to the target: runs of marked
    // tiles in each row of tiles, a run under one of the same columns in the row above
    // lengthening that rectangle up to tallest pixels.
    void rectangles(int tallest, std::vector<SDL_Rect>& out) const;

private:
    int w_ = 0, h_ = 0, gridW_ = 0, gridH_ = 0;
    std::vector<Uint8> tiles_;
};

}  // namespace zb::sdl
