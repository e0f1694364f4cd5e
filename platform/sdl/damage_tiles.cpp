// The tiles marked changed in a frame and the rectangles they join into (see damage_tiles.h).
#include "platform/sdl/damage_tiles.h"

#include <algorithm>

namespace zb::sdl {

namespace {
constexpr int kTile = kDamageTile;
}

// Both grid sides round up, so a partly filled tile at the right or bottom edge still counts: a
// width of 100 gives (100 + 15) / 16 = 7 columns. Marks from the last frame are wiped.
void DamageTiles::reset(int w, int h) {
    w_ = w;
    h_ = h;
    gridW_ = (w + kTile - 1) / kTile;
    gridH_ = (h + kTile - 1) / kTile;
    tiles_.assign(size_t(gridW_) * gridH_, 0);
}

// The end coordinates are exclusive, hence the - 1 before dividing: 10 to 33 marks columns 0 to 2,
// but 10 to 32 stops at column 1. The clamps keep the indices inside the grid, and an empty or
// fully outside rectangle marks nothing.
void DamageTiles::mark(int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, gridW_ * kTile);
    y1 = std::min(y1, gridH_ * kTile);
    if (x0 >= x1 || y0 >= y1) return;
    for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty)
        std::fill_n(tiles_.begin() + long(ty) * gridW_ + x0 / kTile, (x1 - 1) / kTile - x0 / kTile + 1, Uint8(1));
}

void DamageTiles::mark(const DrawPiece& p, const Footprint& f) {
    if (f.whole) {
        mark(p.x0, p.y0, p.x1, p.y1);
        return;
    }
    // A footprint may reach past the target, so its tiles are cut to the grid before they index
    // tiles_.
    for (int ty = std::max(f.ty0, 0); ty < std::min(f.ty0 + f.th, gridH_); ++ty)
        for (int tx = std::max(f.tx0, 0); tx < std::min(f.tx0 + f.tw, gridW_); ++tx)
            if (f.at(tx, ty)) tiles_[size_t(ty) * gridW_ + tx] = 1;
}

void DamageTiles::rectangles(int tallest, std::vector<SDL_Rect>& out) const {
    out.clear();
    std::vector<size_t> above, here;  // indices into out of the rectangles ending at the row above
    for (int ty = 0; ty < gridH_; ++ty) {
        here.clear();
        const Uint8* row = tiles_.data() + size_t(ty) * gridW_;
        for (int tx = 0; tx < gridW_;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            int run = tx;
            while (tx < gridW_ && row[tx]) ++tx;
            int x0 = run * kTile, x1 = std::min(tx * kTile, w_);
            int y0 = ty * kTile, y1 = std::min(y0 + kTile, h_);
            bool joined = false;
            for (size_t k : above) {
                SDL_Rect& r = out[k];
                // Equal columns alone are not enough. With tallest at 40, two full rows join to 32
                // pixels, and a third would make 48, so it starts a new rectangle.
                if (r.x == x0 && r.x + r.w == x1 && r.h + (y1 - y0) <= tallest) {
                    r.h += y1 - y0;
                    here.push_back(k);
                    joined = true;
                    break;
                }
            }
            if (!joined) {
                here.push_back(out.size());
                out.push_back({x0, y0, x1 - x0, y1 - y0});
            }
        }
        // Done for an unmarked row too: above is then empty, so rectangles never join across a
        // gap.
        above.swap(here);
    }
}

}  // namespace zb::sdl
