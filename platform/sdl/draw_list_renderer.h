// Draws a DrawList onto an SDL_Renderer: black bars outside the canvas viewport, the list's
// clear colour inside, then every item back to front with its tint, alpha, rotation and
// mirroring. World units go to pixels through the canvas camera (world y up, SDL y down).
// With a software renderer, a large picture drawn unturned at one size other than its own
// frame after frame (a background shown wider, a panel) is drawn from a copy made once at that
// size, instead of being stretched again every frame.
#pragma once
#include <map>
#include <memory>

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
    // Copies at the shown size made so far (software renderer).
    long long sizedCopies() const { return sizedCopies_; }
    const Viewport& viewport() const { return viewport_; }

private:
    void drawPicture(const DrawItem& item, SDL_Texture* tex, float scale);
    void drawText(const DrawItem& item, float scale);
    // The copy of the picture at w x h pixels to draw instead, or null to draw it stretched.
    SDL_Texture* sized(const DrawItem& item, SDL_Texture* tex, int w, int h);
    void forgetSized(bool all);

    struct Sized {
        std::weak_ptr<const Texture> picture;
        int w = 0, h = 0;            // the size last asked for
        int frames = 0;              // frames in a row at that size
        SDL_Texture* copy = nullptr; // at (w, h) once made
        unsigned long long used = 0;
    };

    SDL_Renderer* renderer_;
    Log* log_;
    PictureCache pictures_;
    TextCache texts_;
    Viewport viewport_;
    bool software_ = false;
    std::map<const Texture*, Sized> sized_;
    unsigned long long frame_ = 0;
    long long sizedCopies_ = 0;

public:
    ~DrawListRenderer();
    DrawListRenderer(const DrawListRenderer&) = delete;
    DrawListRenderer& operator=(const DrawListRenderer&) = delete;
};

}  // namespace zb::sdl
