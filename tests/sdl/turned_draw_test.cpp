// Turned pictures laid over in one pass draw what pixman draws for the same piece: pictures with
// soft and opaque pixels and without alpha, turned by small and large angles, scaled, mirrored,
// faded and tinted, reaching past the picture's edges, over targets with and without alpha.
// Every channel within 1 of 255 of pixman's (the largest difference is printed; it is 0 here).
#include <gtest/gtest.h>

#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "platform/sdl/draw_piece.h"
#include "platform/sdl/turned_draw.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Builds a picture of repeatable random pixels. With holes set, cells 5 wide and 7 high are fully
// transparent wherever the column and row numbers of the cell add up to a multiple of 3, so soft
// edges lie inside the picture as well as along its rim.
Surface noise(int w, int h, Uint32 format, std::mt19937& rng, bool holes) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 a = holes && (x / 5 + y / 7) % 3 == 0 ? 0 : (rng() % 4 == 0 ? 255 : rng() % 256);
            // premultiplied: no channel above alpha
            Uint32 r = a ? rng() % (a + 1) : 0, g = a ? rng() % (a + 1) : 0, b = a ? rng() % (a + 1) : 0;
            // A format without alpha still has a spare top byte. It gets noise too, so a drawer
            // that took that byte for alpha would give different pixels.
            if (format == SDL_PIXELFORMAT_RGB888) a = rng() % 256, r = rng() % 256, g = rng() % 256, b = rng() % 256;
            // The pitch is in bytes and may include padding, so the row step is pitch / 4 pixels,
            // not w.
            px[size_t(y) * s->pitch / 4 + x] = a << 24 | r << 16 | g << 8 | b;
        }
    return s;
}

// The way the compositor draws such a piece with pixman: faded by a solid alpha, or tinted
// through a scratch picture multiplied by the tint's channels first.
void pixmanDraw(SDL_Surface* source, SDL_Surface* dest, const zb::sdl::DrawPiece& p, const SDL_Rect& r) {
    pixman_image_t* src = zb::sdl::wrapSurface(source);
    pixman_image_t* dst = zb::sdl::wrapSurface(dest);
    // The transform leads from target pixels back to picture pixels, so both branches pass r.x,
    // r.y as the source position: the piece's place in the target selects what is sampled.
    zb::sdl::setToSource(src, p.toSource);
    pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    if (p.tinted()) {
        // Just the covered rectangle is held here, so the target's r.x, r.y is pixel 0, 0 of the
        // scratch. Pixman uses this memory without owning it, and the vector has to outlive tmp.
        std::vector<uint32_t> scratch(size_t(r.w) * r.h, 0);
        pixman_image_t* mask = zb::sdl::tintMask(p);
        pixman_image_t* tmp = pixman_image_create_bits(PIXMAN_a8r8g8b8, r.w, r.h, scratch.data(), r.w * 4);
        // SRC replaces the scratch with picture times mask; the blend with the target happens
        // once, in the OVER below.
        pixman_image_composite32(PIXMAN_OP_SRC, src, mask, tmp, r.x, r.y, 0, 0, 0, 0, r.w, r.h);
        pixman_image_composite32(PIXMAN_OP_OVER, tmp, nullptr, dst, 0, 0, 0, 0, r.x, r.y, r.w, r.h);
        pixman_image_unref(tmp);
        pixman_image_unref(mask);
    } else {
        // Pixman's colours have 16 bits a channel. Times 257 maps 0..255 exactly onto 0..65535:
        // 140 becomes 35980, and 255 becomes 65535.
        pixman_color_t ma{0, 0, 0, uint16_t(p.a * 257)};
        pixman_image_t* mask = p.a != 255 ? pixman_image_create_solid_fill(&ma) : nullptr;
        pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, r.x, r.y, 0, 0, r.x, r.y, r.w, r.h);
        if (mask) pixman_image_unref(mask);
    }
    pixman_image_unref(src);
    pixman_image_unref(dst);
}

// Runs 2 picture formats, 2 target formats, 8 angles and 4 variants, 128 draws in all, each done
// by both drawers on equal copies of one background.
TEST(TurnedDraw, LaysATurnedPictureOverAsPixmanDoes) {
    // The fixed seed gives the same pictures on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    const int W = 240, H = 180;
    int largest = 0, drawn = 0;
    const Uint32 sources[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};
    const Uint32 targets[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};
    const double angles[] = {0.3, -1.7, 6, -6, 33, 90, 151, -200};
    for (Uint32 sf : sources)
        for (Uint32 tf : targets)
            for (double degrees : angles)
                for (int variant = 0; variant < 4; ++variant) {
                    Surface source = noise(37 + variant * 11, 29 + variant * 7, sf, rng, variant % 2 == 0);
                    Surface base = noise(W, H, SDL_PIXELFORMAT_RGB888, rng, false);
                    Surface ours(SDL_ConvertSurfaceFormat(base.get(), tf, 0), SDL_FreeSurface);
                    Surface theirs(SDL_ConvertSurfaceFormat(base.get(), tf, 0), SDL_FreeSurface);
                    // Scales run 0.6, 1.5, 2.4 and 3.3. The last variant's 70 by 50 picture
                    // becomes about 231 by 182, too large to fit the target from its starting
                    // corner, so clipping is covered too.
                    float scale = 0.6f + 0.9f * variant;
                    SDL_FRect dst{60.3f + variant, 40.7f, source->w * scale, source->h * scale * 1.1f};
                    SDL_Color tint = variant == 1   ? SDL_Color{255, 255, 255, 140}
                                     : variant == 2 ? SDL_Color{200, 90, 255, 220}
                                                    : SDL_Color{255, 255, 255, 255};
                    zb::sdl::DrawPiece p;
                    zb::sdl::Viewport vp{0, 0, W, H};
                    ASSERT_TRUE(zb::sdl::placePiece(source.get(), 1, dst, {dst.x + dst.w / 3, dst.y + dst.h / 2}, degrees,
                                                    variant == 3, false, tint, vp, p));
                    ASSERT_TRUE(p.turned() || degrees == 0);
                    SDL_Rect r{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0};
                    pixman_transform_t t = zb::sdl::transformOf(p.toSource);
                    ASSERT_TRUE(zb::sdl::drawsTurned(t, source.get(), ours.get()));
                    // The multiplier holds one factor per channel, alpha on top. A plain fade
                    // repeats alpha in all four bytes: 140 gives 0x8c8c8c8c. A tint is
                    // premultiplied by alpha first: 200, 90, 255 at alpha 220 gives 172, 77, 220.
                    uint32_t a = p.a, m = a * 0x01010101u;
                    if (p.tinted())
                        m = a << 24 | uint32_t(p.r * p.a / 255) << 16 | uint32_t(p.g * p.a / 255) << 8 |
                            uint32_t(p.b * p.a / 255);
                    zb::sdl::drawTurnedOver(t, source.get(), ours.get(), r, m);
                    pixmanDraw(source.get(), theirs.get(), p, r);
                    // The whole target is compared, not just r, so a pixel written outside the
                    // piece's rectangle counts as a difference.
                    for (int y = 0; y < H; ++y)
                        for (int x = 0; x < W; ++x) {
                            Uint32 u = static_cast<Uint32*>(ours->pixels)[size_t(y) * ours->pitch / 4 + x];
                            Uint32 v = static_cast<Uint32*>(theirs->pixels)[size_t(y) * theirs->pitch / 4 + x];
                            Uint32 was = static_cast<Uint32*>(base->pixels)[size_t(y) * base->pitch / 4 + x];
                            drawn += u != was;
                            // All four bytes are compared, the top one also for targets without
                            // alpha. The casts to int come before the subtraction because an
                            // unsigned 3 - 5 would wrap to a huge number.
                            for (int shift = 0; shift < 32; shift += 8)
                                largest = std::max(largest, std::abs(int((u >> shift) & 0xff) - int((v >> shift) & 0xff)));
                        }
                }
    std::printf("largest difference from pixman: %d of 255\n", largest);
    EXPECT_LE(largest, 1);
    EXPECT_GT(drawn, 100000) << "pixels the pieces changed";
}

}  // namespace
