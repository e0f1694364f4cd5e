/*
 * Sets the shared drop-counting game up with the shape board's rules and scene fields.
 */
#include "minigames/blocks/shape_board_manager.h"

ShapeBoard_Manager::ShapeBoard_Manager() : DropCountGame(kRules) {}

void ShapeBoard_Manager::bind(zb::Binder<ShapeBoard_Manager>& b) {
    bindNarration(b);
    bindSoundfx(b);
    bindScore(b);
    bindDrops(b);
}
