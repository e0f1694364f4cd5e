// Where a picture's pixels are not all zero (see pixel_coverage.h).
#include "platform/sdl/pixel_coverage.h"

#include <algorithm>
#include <cstdint>

namespace zb::sdl {

// Marks which blocks of a picture hold a non-zero pixel, then sums the marks into a table with an
// extra row and column of zeros, so that any can answer for a rectangle from the differences of
// four corners. A format without alpha returns early and leaves the table empty.
PixelCoverage::PixelCoverage(const SDL_Surface* source) {
    w_ = source->w;
    h_ = source->h;
    Uint32 format = source->format->format;
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_BGR888 || source->format->Amask == 0) {
        everywhere_ = true;
        return;
    }
    // Rounded up so a partial block at the edge counts: a width of 10 gives 3 blocks, the last
    // covering 2 columns.
    bw_ = (w_ + kBlock - 1) / kBlock;
    bh_ = (h_ + kBlock - 1) / kBlock;
    std::vector<Uint8> covered(size_t(bw_) * bh_, 0);
    for (int y = 0; y < h_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(source->pixels) + y * source->pitch);
        Uint8* blocks = covered.data() + size_t(y / kBlock) * bw_;
        for (int bx = 0; bx < bw_; ++bx) {
            if (blocks[bx]) continue;
            uint32_t any = 0;
            for (int x = bx * kBlock, end = std::min(x + kBlock, w_); x < end; ++x) any |= row[x];
            blocks[bx] = any != 0;
        }
    }
    sums_.assign(size_t(bw_ + 1) * (bh_ + 1), 0);
    for (int by = 0; by < bh_; ++by)
        for (int bx = 0; bx < bw_; ++bx)
            sums_[size_t(by + 1) * (bw_ + 1) + bx + 1] =
                covered[size_t(by) * bw_ + bx] + sums_[size_t(by) * (bw_ + 1) + bx + 1] +
                sums_[size_t(by + 1) * (bw_ + 1) + bx] - sums_[size_t(by) * (bw_ + 1) + bx];
}

bool PixelCoverage::any(int x0, int y0, int x1, int y1) const {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, w_ - 1);
    y1 = std::min(y1, h_ - 1);
    if (x0 > x1 || y0 > y1) return false;
    // Must come before the look-ups, as sums_ is empty here, and after the clipping, so a
    // rectangle outside the picture still gives false.
    if (everywhere_) return true;
    // The end blocks are exclusive: columns 3 to 4 give bx0 = 0 and bx1 = 2. Blocks count whole,
    // so a pixel just outside the rectangle may give true, but one inside is never missed.
    int bx0 = x0 / kBlock, by0 = y0 / kBlock, bx1 = x1 / kBlock + 1, by1 = y1 / kBlock + 1;
    auto at = [this](int bx, int by) { return sums_[size_t(by) * (bw_ + 1) + bx]; };
    return at(bx1, by1) - at(bx0, by1) - at(bx1, by0) + at(bx0, by0) > 0;
}

}  // namespace zb::sdl
