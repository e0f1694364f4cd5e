// A changed rectangle of a frame drawn with pixman (see frame_part.h).
#include "platform/sdl/frame_part.h"

#include <algorithm>

#include "platform/sdl/turned_draw.h"

namespace zb::sdl {

namespace {

constexpr int kTile = kDamageTile;

// An opaque colour as a pixel of the target's format.
uint32_t pixelOf(Uint32 format, const Color& c) {
    uint32_t r = channelByte(c.r), g = channelByte(c.g), b = channelByte(c.b);
    bool bgr = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_BGR888;
    return 0xff000000u | (bgr ? (b << 16) | (g << 8) | r : (r << 16) | (g << 8) | b);
}

uint16_t wide(int v) { return uint16_t(v * 257); }

// A turned piece laid over its runs in one pass (turned_draw.h), as pixman would: faded by its
// alpha, or multiplied by its tint mask's channels. False: pixman draws it.
bool drawTurned(SDL_Surface* target, const DrawPiece& p, const std::vector<SDL_Rect>& runs) {
    uint32_t a = p.a, tint = a * 0x01010101u;
    if (p.tinted())
        tint = a << 24 | uint32_t(p.r * p.a / 255) << 16 | uint32_t(p.g * p.a / 255) << 8 | uint32_t(p.b * p.a / 255);
    pixman_transform_t t = transformOf(p.toSource);
    if (!drawsTurned(t, p.source, target)) return false;
    for (const SDL_Rect& r : runs) drawTurnedOver(t, p.source, target, r, tint);
    return true;
}

}  // namespace

void drawFramePart(SDL_Surface* target, const SDL_Rect& part, const Color& clear, const Viewport& viewport,
                   const std::vector<DrawPiece>& pieces, const std::vector<Footprint>& footprints) {
    Uint32 format = target->format->format;
    auto* bits = reinterpret_cast<uint32_t*>(target->pixels);
    int stride = target->pitch / 4;
    const int x0 = part.x, y0 = part.y, x1 = part.x + part.w, y1 = part.y + part.h;
    // Black bars outside the canvas viewport, its clear colour inside (unless the first item
    // is an opaque picture covering all of it).
    uint32_t black = pixelOf(format, Color{0, 0, 0, 1});
    int vy0 = std::max(y0, viewport.y), vy1 = std::min(y1, viewport.y + viewport.h);
    int vx0 = std::max(x0, viewport.x), vx1 = std::min(x1, viewport.x + viewport.w);
    if (vy0 >= vy1 || vx0 >= vx1) {  // all of it in the bars: no item reaches there
        pixman_fill(bits, stride, 32, x0, y0, x1 - x0, y1 - y0, black);
        return;
    }
    {
        if (y0 < vy0) pixman_fill(bits, stride, 32, x0, y0, x1 - x0, vy0 - y0, black);
        if (vy1 < y1) pixman_fill(bits, stride, 32, x0, vy1, x1 - x0, y1 - vy1, black);
        if (x0 < vx0) pixman_fill(bits, stride, 32, x0, vy0, vx0 - x0, vy1 - vy0, black);
        if (vx1 < x1) pixman_fill(bits, stride, 32, vx1, vy0, x1 - vx1, vy1 - vy0, black);
        bool covered = false;
        if (!pieces.empty()) {
            const DrawPiece& p = pieces.front();
            covered = p.exact && p.source->format->format == SDL_PIXELFORMAT_RGB888 && p.a == 255 && p.r == 255 &&
                      p.g == 255 && p.b == 255 && p.x0 <= vx0 && p.x1 >= vx1 && p.y0 <= vy0 && p.y1 >= vy1;
        }
        if (!covered && vx0 < vx1) pixman_fill(bits, stride, 32, vx0, vy0, vx1 - vx0, vy1 - vy0, pixelOf(format, clear));
    }

    // The whole target, of which this part touches only its rectangle: every part maps each item
    // the same way, so the seams do not show.
    pixman_image_t* dest = wrapSurface(target);
    if (!dest) return;
    std::vector<uint32_t> scratch;
    std::vector<SDL_Rect> runs;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const DrawPiece& p = pieces[k];
        const Footprint& f = footprints[k];
        int py0 = std::max(p.y0, y0), py1 = std::min(p.y1, y1);
        int px0 = std::max(p.x0, x0), px1 = std::min(p.x1, x1);
        if (py0 >= py1 || px0 >= px1) continue;
        // The runs of the piece's footprint in this part, one row of tiles at a time (all of it
        // at once where the footprint is whole).
        runs.clear();
        if (f.whole) {
            runs.push_back({px0, py0, px1 - px0, py1 - py0});
        } else {
            for (int ty = py0 / kTile; ty <= (py1 - 1) / kTile; ++ty) {
                int ry0 = std::max(py0, ty * kTile), ry1 = std::min(py1, ty * kTile + kTile);
                for (int tx = px0 / kTile, last = (px1 - 1) / kTile; tx <= last;) {
                    if (!f.at(tx, ty)) {
                        ++tx;
                        continue;
                    }
                    int first = tx;
                    while (tx <= last && f.at(tx, ty)) ++tx;
                    int rx0 = std::max(px0, first * kTile), rx1 = std::min(px1, tx * kTile);
                    runs.push_back({rx0, ry0, rx1 - rx0, ry1 - ry0});
                }
            }
            if (runs.empty()) continue;
        }
        if (p.turned() && drawTurned(target, p, runs)) continue;
        pixman_image_t* src = wrapSurface(p.source);
        if (!src) continue;
        int offX = 0, offY = 0;  // source pixel = target pixel + offset, for an exact piece
        if (p.exact) {
            offX = int(p.toSource[2]);
            offY = int(p.toSource[5]);
        } else {
            setToSource(src, p.toSource);
            pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        }
        bool tinted = p.tinted();
        pixman_image_t* mask = nullptr;
        if (tinted) {
            mask = tintMask(p);
        } else if (p.a != 255) {
            pixman_color_t ma{0, 0, 0, wide(p.a)};
            mask = pixman_image_create_solid_fill(&ma);
        }
        for (const SDL_Rect& r : runs) {
            int srcX = r.x + offX, srcY = r.y + offY;
            if (!tinted) {
                pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dest, srcX, srcY, 0, 0, r.x, r.y, r.w, r.h);
                continue;
            }
            // Colours multiplied first (into a scratch picture), then laid over: a tint must not
            // let the background through where the picture covers it.
            scratch.assign(size_t(r.w) * r.h, 0);
            pixman_image_t* tmp = pixman_image_create_bits(PIXMAN_a8r8g8b8, r.w, r.h, scratch.data(), r.w * 4);
            pixman_image_composite32(PIXMAN_OP_SRC, src, mask, tmp, srcX, srcY, 0, 0, 0, 0, r.w, r.h);
            pixman_image_composite32(PIXMAN_OP_OVER, tmp, nullptr, dest, 0, 0, 0, 0, r.x, r.y, r.w, r.h);
            pixman_image_unref(tmp);
        }
        if (mask) pixman_image_unref(mask);
        pixman_image_unref(src);
    }
    pixman_image_unref(dest);
}

}  // namespace zb::sdl
