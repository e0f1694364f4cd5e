// Big pictures drawn scaled (not turned) at the same place frame after frame, over much of
// which changes are drawn, scaled once into a copy at their shown size (a tinted one tinted and
// faded too) and copied from then on, as long as they stay. A copy is made a few rows a frame
// over a few frames, in bands on the drawing threads, and drawn from once it is whole.
#pragma once
#include <vector>

#include <SDL.h>

#include "platform/sdl/band_workers.h"
#include "platform/sdl/draw_piece.h"

namespace zb::sdl {

class ScaledCopyCache {
public:
    ScaledCopyCache() = default;
    ~ScaledCopyCache();
    ScaledCopyCache(const ScaledCopyCache&) = delete;
    ScaledCopyCache& operator=(const ScaledCopyCache&) = delete;

    // drawn: pieces as the parts draw them, each drawn from its finished copy where it has one.
    // steady (one for each piece): matched with last frame's; damage: what this frame draws
    // again. Copies of pieces not in this frame are freed.
    void use(const std::vector<DrawPiece>& pieces, const std::vector<Uint8>& steady, const std::vector<SDL_Rect>& damage,
             BandWorkers& workers, std::vector<DrawPiece>& drawn);
    // Frees the copies of pictures whose serial is not listed.
    void keepOnly(const std::vector<unsigned long long>& serials);

    long long made() const { return made_; }
    size_t held() const { return copies_.size(); }
    long long draws() const { return draws_; }

private:
    struct Copy {
        DrawPiece of;                   // the item as it is drawn without the copy
        SDL_Surface* pixels = nullptr;  // ARGB8888 premultiplied, the item's rectangle
        bool used = false;
        int rowsDone = 0;  // scaled so far (drawn from once all are)
    };
    std::vector<Copy> copies_;
    long long made_ = 0;
    long long draws_ = 0;
};

}  // namespace zb::sdl
