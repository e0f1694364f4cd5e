/*
 * Plugs the seven-cube rules into DropCountGame; narration is bound for the spoken colours.
 */
#include "minigames/blocks/cube_furnace_manager.h"

CubeFurnace_Manager::CubeFurnace_Manager() : DropCountGame(kRules) {}

void CubeFurnace_Manager::bind(zb::Binder<CubeFurnace_Manager>& b) {
    bindNarration(b);
    bindSoundfx(b);
    bindScore(b);
    bindDrops(b);
}
