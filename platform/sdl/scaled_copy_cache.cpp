// Scaled copies of big pictures that stay (see scaled_copy_cache.h).
#include "platform/sdl/scaled_copy_cache.h"

#include <algorithm>

#include "platform/sdl/surface_disposal.h"

namespace zb::sdl {

namespace {

constexpr int kBandsPerThread = 4;
constexpr long kMinCopyArea = 256 * 256;  // pictures smaller than this are scaled every time
constexpr int kCopyFrames = 8;            // a scaled copy is made over this many frames

// A surface whose pixels are not cleared first (SDL clears a new one: 10 ms for one of 2560 x
// 1600, on the frame's thread): a scaled copy's rows are all written before it is drawn from,
// and its pages are touched by the threads that scale them. SDL_FreeSurface frees the pixels.
SDL_Surface* unclearedSurface(int w, int h) {
    void* pixels = SDL_malloc(size_t(w) * size_t(h) * 4);
    if (!pixels) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        SDL_free(pixels);
        return nullptr;
    }
    s->flags &= ~Uint32(SDL_PREALLOC);
    return s;
}

}  // namespace

ScaledCopyCache::~ScaledCopyCache() {
    for (Copy& c : copies_) disposeSurface(c.pixels);
}

void ScaledCopyCache::keepOnly(const std::vector<unsigned long long>& serials) {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (std::find(serials.begin(), serials.end(), it->of.serial) != serials.end()) {
            ++it;
            continue;
        }
        disposeSurface(it->pixels);
        it = copies_.erase(it);
    }
}

void ScaledCopyCache::use(const std::vector<DrawPiece>& pieces, const std::vector<Uint8>& steady,
                          const std::vector<SDL_Rect>& damage, BandWorkers& workers, std::vector<DrawPiece>& drawn) {
    drawn = pieces;
    for (Copy& c : copies_) c.used = false;
    // The copy each piece is drawn from (an index into copies_), or -1.
    std::vector<long> from(pieces.size(), -1);
    for (size_t j = 0; j < pieces.size(); ++j) {
        const DrawPiece& p = pieces[j];
        long area = p.area();
        bool scaled = !p.exact && p.toSource[1] == 0 && p.toSource[3] == 0;
        if (!scaled || area < kMinCopyArea) continue;
        auto it = std::find_if(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.of == p; });
        if (it == copies_.end()) {
            // Worth a copy: it stays, and much of it is drawn again this frame.
            if (!steady[j]) continue;
            long long redrawn = 0;
            SDL_Rect box{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0}, common;
            for (const SDL_Rect& r : damage)
                if (SDL_IntersectRect(&box, &r, &common)) redrawn += (long long)common.w * common.h;
            if (redrawn * 4 < area) continue;
            SDL_Surface* copy = unclearedSurface(box.w, box.h);
            if (!copy) continue;
            copies_.push_back({p, copy, false, 0});
            ++made_;
            it = copies_.end() - 1;
        }
        it->used = true;
        from[j] = it - copies_.begin();
    }

    // Copies not finished yet are scaled a few rows further, all at once in bands: a copy is
    // made over kCopyFrames frames, not in one (two of the screen's size took 30 ms at 2560 x
    // 1600), and used once it is whole.
    struct Rows {
        Copy* copy;
        int y0, y1;
    };
    std::vector<Rows> rows;
    for (Copy& c : copies_) {
        int h = c.pixels->h;
        if (!c.used || c.rowsDone >= h) continue;
        int chunk = (h + kCopyFrames - 1) / kCopyFrames, end = std::min(h, c.rowsDone + chunk);
        int bands = std::clamp((end - c.rowsDone) / 16, 1, workers.threads() * kBandsPerThread);
        for (int b = 0; b < bands; ++b)
            rows.push_back(
                {&c, c.rowsDone + (end - c.rowsDone) * b / bands, c.rowsDone + (end - c.rowsDone) * (b + 1) / bands});
        c.rowsDone = end;
    }
    workers.run(
        [&](int band) {
            // Scaled as the parts would scale it: the same target pixels sampled.
            const Rows& r = rows[size_t(band)];
            const DrawPiece& p = r.copy->of;
            if (r.y0 >= r.y1) return;
            pixman_image_t* src = wrapSurface(p.source);
            pixman_image_t* dst = wrapSurface(r.copy->pixels);
            if (src && dst) {
                setToSource(src, p.toSource);
                pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
                // A tinted one is kept tinted and faded: the picture the parts would lay over.
                pixman_image_t* mask = p.tinted() ? tintMask(p) : nullptr;
                pixman_image_composite32(PIXMAN_OP_SRC, src, mask, dst, p.x0, p.y0 + r.y0, 0, 0, 0, r.y0, p.x1 - p.x0,
                                         r.y1 - r.y0);
                if (mask) pixman_image_unref(mask);
            }
            if (src) pixman_image_unref(src);
            if (dst) pixman_image_unref(dst);
        },
        int(rows.size()));

    for (size_t j = 0; j < pieces.size(); ++j) {
        if (from[j] < 0) continue;
        const Copy& c = copies_[size_t(from[j])];
        if (c.rowsDone < c.pixels->h) continue;
        const DrawPiece& p = pieces[j];
        DrawPiece& d = drawn[j];
        ++draws_;
        d.source = c.pixels;
        d.serial = 0;
        d.exact = true;
        if (p.tinted()) d.r = d.g = d.b = d.a = 255;
        const double identity[6] = {1, 0, -double(p.x0), 0, 1, -double(p.y0)};
        std::copy(identity, identity + 6, d.toSource);
    }
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (it->used) {
            ++it;
            continue;
        }
        disposeSurface(it->pixels);  // the item changed or went
        it = copies_.erase(it);
    }
}

}  // namespace zb::sdl
