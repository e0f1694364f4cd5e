// Draws a DrawList onto an SDL_Renderer: black bars outside the canvas viewport, the list's
// clear colour inside, then every item back to front with its tint, alpha, rotation and
// mirroring. World units go to pixels through the canvas camera (world y up, SDL y down).
// With a software renderer, a picture drawn at one size other than its own frame after frame
// (a background shown wider, a button, a turning star) is drawn from a copy made once at that
// size (see sized_copies.h), and turned pictures are drawn as two textured triangles.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/sized_copies.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/viewport.h"
#include "platform/ui/draw_list.h"

namespace zb::sdl {

class DrawListRenderer {
public:
    // decoder: where pictures are decoded in the background (null: when first drawn).
    DrawListRenderer(SDL_Renderer* renderer, Log* log, PictureDecoder* decoder = nullptr);
    // Draws into an output of outW x outH pixels; the caller presents (or reads) it. With
    // mayHold, a list whose pictures are still being decoded is not drawn (false): the caller
    // keeps showing its last frame; otherwise it waits for them. With only, just those
    // rectangles of the output are drawn again (the rest keeps what the output holds).
    bool draw(const DrawList& list, int outW, int outH, bool mayHold = false, const std::vector<SDL_Rect>* only = nullptr);
    PictureCache& pictures() { return pictures_; }
    // Copies at the shown size made so far (software renderer).
    long long sizedCopies() const { return sized_.made(); }
    const Viewport& viewport() const { return viewport_; }

private:
    void drawPicture(const DrawItem& item, SDL_Texture* tex);
    void drawText(const DrawItem& item, float scale);
    // Draws tex into dst, turned about pivot (relative to dst) by the item's rotation,
    // mirrored as the item is, with tint's colour and alpha.
    void copy(SDL_Texture* tex, const SDL_FRect& dst, SDL_FPoint pivot, const DrawItem& item, SDL_Color tint);

    SDL_Renderer* renderer_;
    Log* log_;
    PictureCache pictures_;
    TextCache texts_;
    Viewport viewport_;
    SizedCopies sized_;  // declared after the caches: its copies go first
    bool software_ = false;
    bool copies_ = false;  // software, and able to draw into a picture

public:
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;
};

}  // namespace zb::sdl
