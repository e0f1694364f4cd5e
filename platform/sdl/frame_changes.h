// What changed between two frames of the CPU compositor: the pieces of both, matched in order
// (an item come or gone found within a few places), show the same pixels in the same order
// wherever no unmatched one reaches, so only where an unmatched piece was or is is marked.
#pragma once
#include <vector>

#include "platform/sdl/damage_tiles.h"
#include "platform/sdl/draw_piece.h"

namespace zb::sdl {

// Marks on tiles the footprints of the pieces of was and of now that have no match in the
// other; steady[j] (sized as now) is set for each piece of now matched with one of was.
void markChanges(const std::vector<DrawPiece>& was, const std::vector<Footprint>& wasFootprints,
                 const std::vector<DrawPiece>& now, const std::vector<Footprint>& nowFootprints, DamageTiles& tiles,
                 std::vector<Uint8>& steady);

}  // namespace zb::sdl
