// Draws a DrawList onto an SDL_Renderer: black bars outside the canvas viewport, the list's
// clear colour inside, then every item back to front with its tint, alpha, rotation and
// mirroring. World units go to pixels through the canvas camera (world y up, SDL y down).
#pragma once
#include <SDL.h>

#include "platform/core/log.h"
#include "platform/sdl/picture_cache.h"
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
    // keeps showing its last frame; otherwise it waits for them.
    bool draw(const DrawList& list, int outW, int outH, bool mayHold = false);
    PictureCache& pictures() { return pictures_; }
    const Viewport& viewport() const { return viewport_; }

private:
    void drawPicture(const DrawItem& item, SDL_Texture* tex, float scale);
    void drawText(const DrawItem& item, float scale);

    SDL_Renderer* renderer_;
    Log* log_;
    PictureCache pictures_;
    TextCache texts_;
    Viewport viewport_;
};

}  // namespace zb::sdl
