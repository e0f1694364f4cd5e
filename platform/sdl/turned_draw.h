// A turned picture laid over the target the way pixman draws it with smooth (bilinear) sampling
// and the "over" operator, pixel for pixel the same, without pixman's general path: pixman
// fetches a turned picture into a row buffer one sample at a time and lays the row over in a
// second pass (9-13 ns a pixel here); this samples and lays over in one pass, skips the samples
// that fall on fully transparent pixels (a turned picture's empty corners) and copies those
// that are opaque.
#pragma once
#include <SDL.h>
#include <pixman.h>

namespace zb::sdl {

// Lays source (ARGB8888 premultiplied or RGB888), mapped by t (target pixel -> source pixel,
// affine), each sample's channels multiplied by those of tint (ARGB: 0xffffffff leaves it, a
// fade is its alpha in all four, a tint its colour times its alpha), over rectangle r of dest
// (ARGB8888 or RGB888, its pixels as pixman keeps them), where drawsTurned says it may.
bool drawsTurned(const pixman_transform_t& t, const SDL_Surface* source, const SDL_Surface* dest);
void drawTurnedOver(const pixman_transform_t& t, const SDL_Surface* source, SDL_Surface* dest, const SDL_Rect& r,
                    uint32_t tint);

}  // namespace zb::sdl
