// One item of a frame as the CPU compositor draws it: a source of premultiplied pixels mapped
// onto the target by an affine transform (scaled, mirrored, turned about a pivot), with its tint
// and alpha, clipped to the canvas viewport; and how pixman is set up to draw such a piece.
#pragma once
#include <SDL.h>
#include <pixman.h>

#include "platform/sdl/viewport.h"

namespace zb::sdl {

struct DrawPiece {
    SDL_Surface* source = nullptr;
    unsigned long long serial = 0;       // the source's pixels (pixels_serial.h)
    double toSource[6] = {};             // target pixel -> source pixel: x' = a x + b y + c, y' = d x + e y + f
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the target pixels it may touch (x1, y1 past the end)
    bool exact = false;                  // 1:1 at a whole-pixel offset: no filtering
    Uint8 r = 255, g = 255, b = 255, a = 255;
    bool operator==(const DrawPiece& o) const;
    bool tinted() const { return r != 255 || g != 255 || b != 255; }
    long area() const { return long(x1 - x0) * (y1 - y0); }
    bool turned() const { return toSource[1] != 0 || toSource[3] != 0; }
};

// The piece of source drawn at dst (where the unturned source lands), turned by degrees
// (clockwise on screen) about pivot, mirrored as asked. False: nothing of it shows in viewport.
bool placePiece(SDL_Surface* source, unsigned long long serial, const SDL_FRect& dst, SDL_FPoint pivot, double degrees,
                bool flipX, bool flipY, SDL_Color tint, const Viewport& viewport, DrawPiece& out);

// A colour channel of 0..1 as a byte.
Uint8 channelByte(float v);
// The pixman format of a surface format (0: not one that is drawn into or from).
pixman_format_code_t pixmanFormat(Uint32 format);
// A surface's pixels as a pixman picture (unref it after use).
pixman_image_t* wrapSurface(SDL_Surface* s);
// A piece's target-to-source mapping (the top two rows of an affine matrix) in pixman's fixed
// point, and set on its picture.
pixman_transform_t transformOf(const double* m);
void setToSource(pixman_image_t* src, const double* m);
// A tinted piece's colours and alpha, to multiply its picture's by, channel by channel.
pixman_image_t* tintMask(const DrawPiece& p);

}  // namespace zb::sdl
