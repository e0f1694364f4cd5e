// Where each piece of a frame may show a pixel that is not zero (its footprint on the damage
// tiles), from the coverage of its picture's pixels (pixel_coverage.h): a piece shown where it
// was last frame keeps last frame's footprint, the others' are found on the drawing threads,
// after the coverage of pictures not seen before. A picture's coverage is kept while it is
// drawn, and a couple of frames after.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/sdl/band_workers.h"
#include "platform/sdl/damage_tiles.h"
#include "platform/sdl/draw_piece.h"
#include "platform/sdl/pixel_coverage.h"

namespace zb::sdl {

class PieceFootprints {
public:
    // out: one for each of pieces. With whole, every footprint is whole (no coverage asked).
    void find(const std::vector<DrawPiece>& pieces, const std::vector<DrawPiece>& lastPieces,
              const std::vector<Footprint>& lastFootprints, bool whole, BandWorkers& workers, std::vector<Footprint>& out);

private:
    // On any thread, once the coverage of p's pixels is made.
    Footprint footprintOf(const DrawPiece& p) const;

    struct Coverage {
        std::unique_ptr<PixelCoverage> map;
        unsigned long long usedIn = 0;  // the frame it was last asked for in
    };
    std::unordered_map<unsigned long long, Coverage> coverage_;  // by the pixels' serial
    unsigned long long frame_ = 0;
};

}  // namespace zb::sdl
