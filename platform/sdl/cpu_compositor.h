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
// The parts, each with one job: draw_piece.h (an item mapped onto the target), piece_footprints.h
// (where it shows something), frame_changes.h and damage_tiles.h (what changed, as rectangles),
// scaled_copy_cache.h, label_budget.h and frame_part.h (one rectangle drawn on a thread).
#pragma once
#include <vector>

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/sdl/band_workers.h"
#include "platform/sdl/cpu_pictures.h"
#include "platform/sdl/damage_tiles.h"
#include "platform/sdl/draw_piece.h"
#include "platform/sdl/piece_footprints.h"
#include "platform/sdl/scaled_copy_cache.h"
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
    // waits for them. With mayHold, a new scene's first frame (another picture at the back,
    // most of the target to draw) is drawn a few milliseconds' worth a call, the calls before
    // the last false (the target is not to be shown meanwhile); the lists of those calls are
    // not drawn: the frame shown is the first list's, as drawn at once, and the next frame
    // draws what changed since.
    bool draw(const DrawList& list, SDL_Surface* target, bool mayHold = false);
    // Drawing time a held call of a spread frame may take (0: one round of parts a call).
    void setSpreadBudget(double ms) { spreadMs_ = ms; }
    // Frames drawn over several calls so far.
    long long spreadFrames() const { return spreadFrames_; }
    // The target pixels the last draw changed, as rectangles that do not overlap (empty: none,
    // the target shows the list already).
    const std::vector<SDL_Rect>& damage() const { return last_.damage; }
    // The next draw draws the whole target: its pixels may not be the last frame's any more.
    void forget() { lastValid_ = false; }
    // Every frame drawn whole, every item over all of its rectangle (a yardstick for tests and
    // measurements: the plainest drawing).
    void setWholeFrames(bool whole) { whole_ = whole; }
    // Parts drawn so far: a band of rows of a changed rectangle, drawn by one thread.
    long long partsDrawn() const { return partsDrawn_; }
    // Scaled copies made so far, and held now.
    long long scaledCopiesMade() const { return copies_.made(); }
    size_t scaledCopiesHeld() const { return copies_.held(); }
    // Items drawn from a finished copy so far, one for each frame each.
    long long scaledCopyDraws() const { return copies_.draws(); }
    CpuPictures& pictures() { return pictures_; }
    const Viewport& viewport() const { return viewport_; }
    // Threads drawing a frame at once.
    int threads() const { return workers_.threads(); }

private:
    // One frame as it is drawn into the target: where, its pieces and what of it was drawn.
    struct Frame {
        // The target's identity and shape, and the clear colour: another of any, and the target
        // is drawn whole.
        const SDL_Surface* target = nullptr;
        const void* pixels = nullptr;
        int w = 0, h = 0, pitch = 0;
        Uint32 format = 0;
        Color clear{};
        std::vector<DrawPiece> pieces;      // the list's items, back to front
        std::vector<Footprint> footprints;  // one for each piece
        std::vector<Uint8> steady;          // per piece: matched with one of last frame's
        std::vector<DrawPiece> drawn;       // the pieces as the parts draw them (copies instead)
        std::vector<SDL_Rect> damage;       // the rectangles drawn again, each a part
        void setTarget(const SDL_Surface* s, const Color& c);
        bool sameTarget(const Frame& o) const;
    };

    void addPicture(const DrawItem& item, SDL_Surface* pixels, unsigned long long serial);
    void addText(const DrawItem& item, float scale);
    void addPiece(SDL_Surface* source, unsigned long long serial, const SDL_FRect& dst, SDL_FPoint pivot, double degrees,
                  bool flipX, bool flipY, SDL_Color tint);
    // Draws parts of now_ from the first not drawn yet, for the spread budget or (all) to the
    // end; true once every part is drawn and the frame is last_.
    bool drawParts(const DrawList& list, SDL_Surface* target, bool all);
    // While a frame is held: the scaled copies of pictures the list no longer draws are freed
    // (the old scene's, before the new scene's pictures are all decoded).
    void dropCopiesOfUnlisted(const DrawList& list);

    Log* log_;
    CpuPictures pictures_;
    TextCache texts_;
    BandWorkers workers_;
    Viewport viewport_;
    PieceFootprints footprints_;
    DamageTiles tiles_;
    ScaledCopyCache copies_;
    Frame now_, last_;  // the frame being drawn; the last one, as drawn into the target
    bool lastValid_ = false;
    // A frame drawn over several calls: its list (which keeps its pictures alive meanwhile) and
    // the parts drawn so far.
    struct Spread {
        bool active = false;
        DrawList list;
        size_t partsDone = 0;
    } spread_;
    double spreadMs_ = 5;
    long long spreadFrames_ = 0;
    bool whole_ = false;
    long long partsDrawn_ = 0;
};

}  // namespace zb::sdl
