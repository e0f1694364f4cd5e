// Draws a DrawList into a 32-bit surface on the CPU, for a machine without a GPU (the window's
// own buffer) and for pictures written to files: black bars outside the canvas viewport, the
// list's clear colour inside, then every item back to front with its tint, alpha, rotation and
// mirroring, scaled and turned smoothly. Pictures are kept premultiplied (cpu_pictures.h) and
// drawn with pixman; the frame is cut into horizontal bands drawn at once on a few threads,
// each band drawing every item that reaches into it.
#pragma once
#include <vector>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/sdl/band_workers.h"
#include "platform/sdl/cpu_pictures.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/viewport.h"
#include "platform/ui/draw_list.h"

namespace zb::sdl {

class CpuCompositor {
public:
    // decoder: where pictures are decoded in the background (null: when first drawn);
    // threads: helper threads for the bands (-1: BandWorkers::defaultThreads()).
    CpuCompositor(Log* log, PictureDecoder* decoder = nullptr, int threads = -1);
    CpuCompositor(const CpuCompositor&) = delete;
    CpuCompositor& operator=(const CpuCompositor&) = delete;

    // The surface formats it draws into.
    static bool supports(Uint32 format);
    // Draws into target (a supported format). With mayHold, a list whose pictures are still
    // being decoded is not drawn (false): the caller keeps showing its last frame; otherwise it
    // waits for them.
    bool draw(const DrawList& list, SDL_Surface* target, bool mayHold = false);
    CpuPictures& pictures() { return pictures_; }
    const Viewport& viewport() const { return viewport_; }
    // Threads drawing a frame at once.
    int threads() const { return workers_.threads(); }

    // One item as the bands draw it: a source of premultiplied pixels mapped onto the target.
    struct Piece {
        SDL_Surface* source = nullptr;
        double toSource[6] = {};  // target pixel -> source pixel: x' = a x + b y + c, y' = d x + e y + f
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the target pixels it may touch (x1, y1 past the end)
        bool exact = false;                   // 1:1 at a whole-pixel offset: no filtering
        Uint8 r = 255, g = 255, b = 255, a = 255;
    };

private:
    void addPicture(const DrawItem& item, SDL_Surface* pixels);
    void addText(const DrawItem& item, float scale);
    // dst: where the unturned source lands; turned by degrees (clockwise on screen) about pivot.
    void addPiece(SDL_Surface* source, const SDL_FRect& dst, SDL_FPoint pivot, double degrees, bool flipX, bool flipY,
                  SDL_Color tint);
    void drawBand(SDL_Surface* target, int y0, int y1, const Color& clear) const;

    Log* log_;
    CpuPictures pictures_;
    TextCache texts_;
    BandWorkers workers_;
    Viewport viewport_;
    std::vector<Piece> pieces_;
};

}  // namespace zb::sdl
