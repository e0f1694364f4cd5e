// A piece of a frame drawn on the CPU, and pixman set up to draw it (see draw_piece.h).
#include "platform/sdl/draw_piece.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zb::sdl {

namespace {

uint16_t wide(int v) { return uint16_t(v * 257); }

}  // namespace

bool DrawPiece::operator==(const DrawPiece& o) const {
    return source == o.source && serial == o.serial && x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1 &&
           exact == o.exact && r == o.r && g == o.g && b == o.b && a == o.a &&
           std::equal(toSource, toSource + 6, o.toSource);
}

bool placePiece(SDL_Surface* source, unsigned long long serial, const SDL_FRect& dst, SDL_FPoint pivot, double degrees,
                bool flipX, bool flipY, SDL_Color tint, const Viewport& viewport, DrawPiece& p) {
    if (!source || dst.w <= 0 || dst.h <= 0 || source->w <= 0 || source->h <= 0) return false;
    p = DrawPiece{};
    p.source = source;
    p.serial = serial;
    p.r = tint.r;
    p.g = tint.g;
    p.b = tint.b;
    p.a = tint.a;
    // Forward: source (u, v) -> target. Mirror, scale to dst, then turn about the pivot.
    double sx = dst.w / source->w, sy = dst.h / source->h;
    double rad = degrees * std::numbers::pi / 180, c = std::cos(rad), s = std::sin(rad);
    if (degrees == 0) c = 1, s = 0;
    // Local point before turning: L = (dst.x - px + sx * u', dst.y - py + sy * v'), u' mirrored.
    double lx0 = dst.x - pivot.x + (flipX ? dst.w : 0), ly0 = dst.y - pivot.y + (flipY ? dst.h : 0);
    double lsx = flipX ? -sx : sx, lsy = flipY ? -sy : sy;
    // target = P + R L: x = px + c lx - s ly, y = py + s lx + c ly, with lx = lx0 + lsx u, ly = ly0 + lsy v.
    double A = c * lsx, B = -s * lsy, C = pivot.x + c * lx0 - s * ly0;
    double D = s * lsx, E = c * lsy, F = pivot.y + s * lx0 + c * ly0;
    double det = A * E - B * D;
    if (std::fabs(det) < 1e-12) return false;
    p.toSource[0] = E / det;
    p.toSource[1] = -B / det;
    p.toSource[2] = (B * F - C * E) / det;
    p.toSource[3] = -D / det;
    p.toSource[4] = A / det;
    p.toSource[5] = (C * D - A * F) / det;
    double xs[4], ys[4];
    int i = 0;
    for (double u : {0.0, double(source->w)})
        for (double v : {0.0, double(source->h)}) {
            xs[i] = A * u + B * v + C;
            ys[i++] = D * u + E * v + F;
        }
    p.x0 = int(std::floor(*std::min_element(xs, xs + 4)));
    p.x1 = int(std::ceil(*std::max_element(xs, xs + 4)));
    p.y0 = int(std::floor(*std::min_element(ys, ys + 4)));
    p.y1 = int(std::ceil(*std::max_element(ys, ys + 4)));
    // Inside the canvas viewport only (the bars stay black).
    p.x0 = std::max(p.x0, viewport.x);
    p.y0 = std::max(p.y0, viewport.y);
    p.x1 = std::min(p.x1, viewport.x + viewport.w);
    p.y1 = std::min(p.y1, viewport.y + viewport.h);
    if (p.x0 >= p.x1 || p.y0 >= p.y1) return false;
    p.exact = s == 0 && A == 1 && E == 1 && C == std::floor(C) && F == std::floor(F);
    return true;
}

Uint8 channelByte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

pixman_format_code_t pixmanFormat(Uint32 format) {
    switch (format) {
        case SDL_PIXELFORMAT_ARGB8888: return PIXMAN_a8r8g8b8;
        case SDL_PIXELFORMAT_RGB888: return PIXMAN_x8r8g8b8;
        case SDL_PIXELFORMAT_ABGR8888: return PIXMAN_a8b8g8r8;
        case SDL_PIXELFORMAT_BGR888: return PIXMAN_x8b8g8r8;
        default: return pixman_format_code_t(0);
    }
}

pixman_image_t* wrapSurface(SDL_Surface* s) {
    return pixman_image_create_bits(pixmanFormat(s->format->format), s->w, s->h, static_cast<uint32_t*>(s->pixels),
                                    s->pitch);
}

pixman_transform_t transformOf(const double* m) {
    pixman_transform_t t;
    pixman_transform_init_identity(&t);
    for (int i = 0; i < 3; ++i) {
        t.matrix[0][i] = pixman_double_to_fixed(m[i]);
        t.matrix[1][i] = pixman_double_to_fixed(m[3 + i]);
    }
    return t;
}

void setToSource(pixman_image_t* src, const double* m) {
    pixman_transform_t t = transformOf(m);
    pixman_image_set_transform(src, &t);
}

pixman_image_t* tintMask(const DrawPiece& p) {
    pixman_color_t mc{wide(p.r * p.a / 255), wide(p.g * p.a / 255), wide(p.b * p.a / 255), wide(p.a)};
    pixman_image_t* mask = pixman_image_create_solid_fill(&mc);
    pixman_image_set_component_alpha(mask, 1);
    return mask;
}

}  // namespace zb::sdl
