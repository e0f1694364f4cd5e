// Where a picture's pixels are not all zero, in small blocks: a premultiplied pixel that is zero
// (fully transparent) changes nothing it is laid over, so the CPU compositor neither draws nor
// marks changed the parts of the screen where a turned or scaled picture shows only such
// pixels (the empty corners of a turned mascot, the space between confetti). Blocks of
// kBlock x kBlock pixels, counted in a summed table: whether any block in a rectangle of
// pixels holds a non-zero pixel is four look-ups.
#pragma once
#include <vector>

#include <SDL.h>

namespace zb::sdl {

class PixelCoverage {
public:
    static constexpr int kBlock = 4;
    // source: 32 bits a pixel; an XRGB one (no alpha) is covered everywhere.
    explicit PixelCoverage(const SDL_Surface* source);
    // Whether any pixel of columns x0..x1 and rows y0..y1 (inclusive, clipped to the picture)
    // may be non-zero.
    bool any(int x0, int y0, int x1, int y1) const;
    bool everywhere() const { return everywhere_; }

private:
    int w_ = 0, h_ = 0, bw_ = 0, bh_ = 0;
    bool everywhere_ = false;
    std::vector<int> sums_;  // (bw_ + 1) x (bh_ + 1): covered blocks above and left of each corner
};

}  // namespace zb::sdl
