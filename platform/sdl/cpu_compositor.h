// Draws a DrawList into a 32-bit surface on the CPU, for a machine without a GPU (the window's
// own buffer) and for pictures written to files: black bars outside the canvas viewport, the
// list's clear colour inside, then every item back to front with its tint, alpha, rotation and
// mirroring, scaled and turned smoothly. Pictures are kept premultiplied (cpu_pictures.h) and
// drawn with pixman. Only what changed since the last frame is drawn again: each item is compared
// with last frame's (same pixels, same place, same colour), the rectangles of the items that
// differ (where they were and where they are) are marked on a grid of small tiles, and the
// marked tiles, joined into rectangles, are drawn again whole, every item that reaches into one
// drawn in order; the rest of the target keeps last frame's pixels, which are what a whole
// frame would draw there. A still screen draws nothing. The rectangles are cut into bands drawn
// at once on a few threads. A big picture drawn scaled (not turned) at the same place frame after
// frame, over much of which changes are drawn, is scaled once into a copy at its shown size (a
// tinted one tinted and faded too: a few rows a frame over a few frames) and copied from then
// on, as long as it stays. Where an item shows only fully
// transparent pixels of its picture (pixel_coverage.h: the corners of a turned picture, the
// space between the pieces of confetti) it is neither drawn nor marked changed: the tiles it
// shows something in are its footprint.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/sdl/band_workers.h"
#include "platform/sdl/cpu_pictures.h"
#include "platform/sdl/pixel_coverage.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/viewport.h"
#include "platform/ui/draw_list.h"

namespace zb::sdl {

class CpuCompositor {
public:
    // decoder: where pictures are decoded in the background (null: when first drawn);
    // threads: helper threads for the bands (-1: BandWorkers::defaultThreads()).
    CpuCompositor(Log* log, PictureDecoder* decoder = nullptr, int threads = -1);
    ~CpuCompositor();
    CpuCompositor(const CpuCompositor&) = delete;
    CpuCompositor& operator=(const CpuCompositor&) = delete;

    // The surface formats it draws into.
    static bool supports(Uint32 format);
    // Draws into target (a supported format). With mayHold, a list whose pictures are still
    // being decoded is not drawn (false): the caller keeps showing its last frame; otherwise it
    // waits for them.
    bool draw(const DrawList& list, SDL_Surface* target, bool mayHold = false);
    // The target pixels the last draw changed, as rectangles that do not overlap (empty: none,
    // the target shows the list already).
    const std::vector<SDL_Rect>& damage() const { return damage_; }
    // The next draw draws the whole target: its pixels may not be the last frame's any more.
    void forget() { lastValid_ = false; }
    // Every frame drawn whole, every item over all of its rectangle (a yardstick for tests and
    // measurements: the plainest drawing).
    void setWholeFrames(bool whole) { whole_ = whole; }
    // Parts drawn so far: a band of rows of a changed rectangle, drawn by one thread.
    long long partsDrawn() const { return partsDrawn_; }
    // Scaled copies made so far, and held now.
    long long scaledCopiesMade() const { return copiesMade_; }
    size_t scaledCopiesHeld() const { return copies_.size(); }
    // Items drawn from a finished copy so far, one for each frame each.
    long long scaledCopyDraws() const { return copyDraws_; }
    CpuPictures& pictures() { return pictures_; }
    const Viewport& viewport() const { return viewport_; }
    // Threads drawing a frame at once.
    int threads() const { return workers_.threads(); }

    // One item as the bands draw it: a source of premultiplied pixels mapped onto the target.
    struct Piece {
        SDL_Surface* source = nullptr;
        unsigned long long serial = 0;  // the source's pixels (pixels_serial.h)
        double toSource[6] = {};  // target pixel -> source pixel: x' = a x + b y + c, y' = d x + e y + f
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the target pixels it may touch (x1, y1 past the end)
        bool exact = false;                   // 1:1 at a whole-pixel offset: no filtering
        Uint8 r = 255, g = 255, b = 255, a = 255;
        bool operator==(const Piece& o) const;
    };
    // The tiles (kTile pixels square, on the target's grid) of a piece's rectangle where it may
    // show a pixel that is not zero: tile columns tx0 .. tx0 + tw - 1, rows ty0 .. ty0 + th - 1.
    struct Footprint {
        int tx0 = 0, ty0 = 0, tw = 0, th = 0;
        bool whole = true;          // every tile (no mask kept)
        std::vector<Uint8> tiles;   // tw x th, row by row, when not whole
        bool at(int tx, int ty) const { return whole || tiles[size_t(ty - ty0) * tw + (tx - tx0)]; }
    };
    static constexpr int kTile = 16;  // the grid changes are marked on, in target pixels

private:
    void addPicture(const DrawItem& item, SDL_Surface* pixels, unsigned long long serial);
    void addText(const DrawItem& item, float scale);
    // dst: where the unturned source lands; turned by degrees (clockwise on screen) about pivot.
    void addPiece(SDL_Surface* source, unsigned long long serial, const SDL_FRect& dst, SDL_FPoint pivot,
                  double degrees, bool flipX, bool flipY, SDL_Color tint);
    // Marks what differs from last frame; false when the target must be drawn whole.
    bool sameTargetAsLast(SDL_Surface* target, const Color& clear) const;
    void markChanges();
    void mark(int x0, int y0, int x1, int y1);
    void mark(const Piece& p, const Footprint& f);
    // On any thread, once the coverage of p's pixels is made.
    Footprint footprintOf(const Piece& p) const;
    void gatherDamage(SDL_Surface* target);
    void drawPart(SDL_Surface* target, const SDL_Rect& part, const Color& clear) const;
    void useScaledCopies();
    // While a frame is held: the scaled copies of pictures the list no longer draws are freed
    // (the old scene's, before the new scene's pictures are all decoded).
    void dropCopiesOfUnlisted(const DrawList& list);

    Log* log_;
    CpuPictures pictures_;
    TextCache texts_;
    BandWorkers workers_;
    Viewport viewport_;
    std::vector<Piece> pieces_;
    std::vector<Footprint> footprints_;  // one for each of pieces_ (and of drawn_)
    struct Coverage {
        std::unique_ptr<PixelCoverage> map;
        unsigned long long usedIn = 0;  // the frame it was last asked for in
    };
    std::unordered_map<unsigned long long, Coverage> coverage_;  // by the pixels' serial
    unsigned long long frame_ = 0;

    // Last frame, as drawn into the target.
    std::vector<Piece> last_;
    std::vector<Footprint> lastFootprints_;
    bool lastValid_ = false;
    bool whole_ = false;
    const SDL_Surface* lastTarget_ = nullptr;
    const void* lastPixels_ = nullptr;
    int lastW_ = 0, lastH_ = 0, lastPitch_ = 0;
    Uint32 lastFormat_ = 0;
    Color lastClear_{};
    // The grid of tiles marked changed this frame, and the rectangles drawn.
    int gridW_ = 0, gridH_ = 0;
    std::vector<Uint8> tiles_;
    std::vector<SDL_Rect> damage_, parts_;
    long long partsDrawn_ = 0;
    std::vector<Uint8> steady_;  // per item of this frame: matched with one of last frame's
    struct ScaledCopy {
        Piece of;                    // the item as it is drawn without the copy
        SDL_Surface* pixels = nullptr;  // ARGB8888 premultiplied, the item's rectangle
        bool used = false;
        int rowsDone = 0;  // scaled so far (drawn from once all are)
    };
    std::vector<ScaledCopy> copies_;
    std::vector<Piece> drawn_;  // this frame's items as the parts draw them (copies instead)
    long long copiesMade_ = 0;
    long long copyDraws_ = 0;
};

}  // namespace zb::sdl
