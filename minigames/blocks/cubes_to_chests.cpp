/*
 * Plugs the five-cube rules into DropCountGame, with narration bound for pick-ups.
 */
#include "minigames/blocks/cubes_to_chests.h"

CubesToChests::CubesToChests() : DropCountGame(kRules) {}

void CubesToChests::bind(zb::Binder<CubesToChests>& b) {
    bindNarration(b);
    bindSoundfx(b);
    bindScore(b);
    bindDrops(b);
}
