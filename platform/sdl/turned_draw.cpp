// Turned pictures laid over the target in one pass (see turned_draw.h). The arithmetic is
// pixman's: samples at pixel centres stepped in 16.16 fixed point from the row's first, weights
// of 7 bits, each channel the floor of its weighted sum; outside the picture zero (no repeat);
// "over" with products rounded as pixman rounds them.
#include "platform/sdl/turned_draw.h"

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zb::sdl {

namespace {

// A pixel's four channels in 16-bit lanes.
inline uint64_t spread(uint32_t p) {
    uint64_t x = p;
    return (x & 0xff) | ((x & 0xff00) << 8) | ((x & 0xff0000) << 16) | ((x & 0xff000000) << 24);
}

// pixman's bilinear_interpolation: each channel (sum of weight x value) >> 16, the weights the
// products of (256 - d, d) for d the 7-bit distances widened to 8 bits.
inline uint32_t bilinear(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, int distx, int disty) {
    uint64_t dx = uint64_t(distx) << 1, dy = uint64_t(disty) << 1;
    uint64_t top = spread(tl) * (256 - dx) + spread(tr) * dx;  // each lane <= 65280
    uint64_t bottom = spread(bl) * (256 - dx) + spread(br) * dx;
    constexpr uint64_t kEven = 0x0000ffff0000ffffull;
    uint64_t even = (top & kEven) * (256 - dy) + (bottom & kEven) * dy;                 // blue, red: 32-bit lanes
    uint64_t odd = ((top >> 16) & kEven) * (256 - dy) + ((bottom >> 16) & kEven) * dy;  // green, alpha
    return uint32_t(((even >> 16) & 0xff) | ((odd >> 8) & 0xff00) | ((even >> 32) & 0xff0000) | ((odd >> 24) & 0xff000000));
}

// x * a / 255 in each channel, rounded as pixman rounds.
inline uint32_t multiply(uint32_t x, uint32_t a) {
    uint64_t t = spread(x) * a + 0x0080008000800080ull;
    t = ((t + ((t >> 8) & 0x00ff00ff00ff00ffull)) >> 8) & 0x00ff00ff00ff00ffull;
    return uint32_t((t & 0xff) | ((t >> 8) & 0xff00) | ((t >> 16) & 0xff0000) | ((t >> 24) & 0xff000000));
}

#ifdef __SSE2__
// The same sum in SSE2: the weights are even (7 bits widened), so with halved weights each
// channel is ((128 - dy) ((128 - dx) tl + dx tr) + dy ((128 - dx) bl + dx br)) >> 14 exactly,
// two signed 16-bit multiply-adds a step.
inline __m128i bilinear16(uint64_t top, uint64_t bottom, int distx, int disty) {
    const __m128i zero = _mm_setzero_si128();
    __m128i t = _mm_cvtsi64_si128(static_cast<long long>(top)), b = _mm_cvtsi64_si128(static_cast<long long>(bottom));
    t = _mm_unpacklo_epi8(_mm_unpacklo_epi8(t, _mm_srli_si128(t, 4)), zero);  // tl.b tr.b tl.g tr.g ...
    b = _mm_unpacklo_epi8(_mm_unpacklo_epi8(b, _mm_srli_si128(b, 4)), zero);
    const __m128i wx = _mm_set1_epi32(distx << 16 | (128 - distx)), wy = _mm_set1_epi32(disty << 16 | (128 - disty));
    __m128i tb = _mm_or_si128(_mm_madd_epi16(t, wx), _mm_slli_epi32(_mm_madd_epi16(b, wx), 16));
    __m128i v = _mm_srli_epi32(_mm_madd_epi16(tb, wy), 14);
    return _mm_packs_epi32(v, v);  // b g r a, twice, in 16-bit lanes
}

// x * a / 255 in 16-bit lanes, rounded as pixman rounds.
inline __m128i multiply16(__m128i x, __m128i a) {
    return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80)), _mm_set1_epi16(0x101));
}
#endif

// x * m / 255 channel by channel, rounded as pixman rounds.
inline uint32_t multiplyChannels(uint32_t x, uint32_t m) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t t = ((x >> shift) & 0xff) * ((m >> shift) & 0xff) + 0x80;
        out |= (((t + (t >> 8)) >> 8) & 0xff) << shift;
    }
    return out;
}

// Saturating add of each channel.
inline uint32_t addSaturated(uint32_t a, uint32_t b) {
    uint64_t s = spread(a) + spread(b);
    uint64_t over = (s >> 8) & 0x0001000100010001ull;  // a lane past 255
    s = (s | (over * 0xff)) & 0x00ff00ff00ff00ffull;
    return uint32_t((s & 0xff) | ((s >> 8) & 0xff00) | ((s >> 16) & 0xff0000) | ((s >> 24) & 0xff000000));
}

enum class Tint { None, Fade, Colour };

template <bool kOpaqueSource, Tint kTint>
void drawRows(const pixman_transform_t& t, const SDL_Surface* source, SDL_Surface* dest, const SDL_Rect& r, uint32_t tint) {
    const uint32_t alpha = tint >> 24;
#ifdef __SSE2__
    const __m128i tint16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(tint)), _mm_setzero_si128());
    (void)alpha;
#endif
    const int w = source->w, h = source->h, stride = source->pitch / 4;
    const auto* bits = static_cast<const uint32_t*>(source->pixels);
    const uint32_t present = kOpaqueSource ? 0xff000000u : 0;  // or'd into pixels of rows that exist
    const pixman_fixed_t ux = t.matrix[0][0], uy = t.matrix[1][0];
    const uint64_t present2 = uint64_t(present) << 32 | present;
    // x1, y1 (16.16) for which the four pixels sampled all lie in the picture
    const uint32_t insideX = w > 1 ? uint32_t(w - 1) << 16 : 0, insideY = h > 1 ? uint32_t(h - 1) << 16 : 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        pixman_vector_t v{
            {pixman_int_to_fixed(r.x) + pixman_fixed_1 / 2, pixman_int_to_fixed(y) + pixman_fixed_1 / 2, pixman_fixed_1}};
        if (!pixman_transform_point_3d(&t, &v)) continue;  // as pixman: nothing drawn
        pixman_fixed_t fx = v.vector[0], fy = v.vector[1];
        auto* out = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(dest->pixels) + size_t(y) * dest->pitch) + r.x;
        for (int i = 0; i < r.w; ++i, fx += ux, fy += uy) {
            pixman_fixed_t x1 = fx - pixman_fixed_1 / 2, y1 = fy - pixman_fixed_1 / 2;
            int distx = (x1 >> 9) & 0x7f, disty = (y1 >> 9) & 0x7f;
            uint64_t top, bottom;                                    // tl and tr, bl and br
            if (uint32_t(x1) < insideX && uint32_t(y1) < insideY) {  // all four inside the picture
                const uint32_t* at = bits + size_t(y1 >> 16) * stride + (x1 >> 16);
                std::memcpy(&top, at, 8);
                std::memcpy(&bottom, at + stride, 8);
                top |= present2;
                bottom |= present2;
            } else {
                int ix = x1 >> 16, iy = y1 >> 16;
                if (ix >= w || ix + 1 < 0 || iy >= h || iy + 1 < 0) continue;
                const uint32_t* row1 = iy + 1 == 0 ? nullptr : bits + size_t(iy) * stride;
                const uint32_t* row2 = iy == h - 1 ? nullptr : bits + size_t(iy + 1) * stride;
                bool left = ix + 1 != 0, right = ix != w - 1;
                uint64_t tl = row1 && left ? row1[ix] | present : 0, tr = row1 && right ? row1[ix + 1] | present : 0;
                uint64_t bl = row2 && left ? row2[ix] | present : 0, br = row2 && right ? row2[ix + 1] | present : 0;
                top = tr << 32 | tl;
                bottom = br << 32 | bl;
            }
            if ((top | bottom) == 0) continue;
#ifdef __SSE2__
            __m128i s16 = bilinear16(top, bottom, distx, disty);
            if constexpr (kTint != Tint::None) s16 = multiply16(s16, tint16);
            __m128i s8 = _mm_packus_epi16(s16, s16);
            uint32_t s = uint32_t(_mm_cvtsi128_si32(s8));
            if (s == 0) continue;
            uint32_t sa = s >> 24;
            if (sa == 0xff) {
                out[i] = s;
                continue;
            }
            __m128i d16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(out[i])), _mm_setzero_si128());
            d16 = multiply16(d16, _mm_set1_epi16(short(255 - sa)));
            out[i] = uint32_t(_mm_cvtsi128_si32(_mm_adds_epu8(s8, _mm_packus_epi16(d16, d16))));
#else
            uint32_t s =
                bilinear(uint32_t(top), uint32_t(top >> 32), uint32_t(bottom), uint32_t(bottom >> 32), distx, disty);
            if constexpr (kTint == Tint::Fade) s = multiply(s, alpha);
            if constexpr (kTint == Tint::Colour) s = multiplyChannels(s, tint);
            if (s == 0) continue;
            uint32_t sa = s >> 24;
            out[i] = sa == 0xff ? s : addSaturated(s, multiply(out[i], 255 - sa));
#endif
        }
    }
}

template <bool kOpaqueSource>
void drawRowsTinted(const pixman_transform_t& t, const SDL_Surface* source, SDL_Surface* dest, const SDL_Rect& r,
                    uint32_t tint) {
    uint32_t a = tint >> 24;
    if (tint == 0xffffffffu) drawRows<kOpaqueSource, Tint::None>(t, source, dest, r, tint);
    else if (tint == a * 0x01010101u) drawRows<kOpaqueSource, Tint::Fade>(t, source, dest, r, tint);
    else drawRows<kOpaqueSource, Tint::Colour>(t, source, dest, r, tint);
}

}  // namespace

bool drawsTurned(const pixman_transform_t& t, const SDL_Surface* source, const SDL_Surface* dest) {
    Uint32 from = source->format->format, to = dest->format->format;
    return (from == SDL_PIXELFORMAT_ARGB8888 || from == SDL_PIXELFORMAT_RGB888) &&
           (to == SDL_PIXELFORMAT_ARGB8888 || to == SDL_PIXELFORMAT_RGB888) && source->pitch % 4 == 0 &&
           dest->pitch % 4 == 0 && t.matrix[2][0] == 0 && t.matrix[2][1] == 0 && t.matrix[2][2] == pixman_fixed_1;
}

void drawTurnedOver(const pixman_transform_t& t, const SDL_Surface* source, SDL_Surface* dest, const SDL_Rect& r,
                    uint32_t tint) {
    if (r.w <= 0 || r.h <= 0 || tint == 0) return;
    if (source->format->format == SDL_PIXELFORMAT_RGB888) drawRowsTinted<true>(t, source, dest, r, tint);
    else drawRowsTinted<false>(t, source, dest, r, tint);
}

}  // namespace zb::sdl
