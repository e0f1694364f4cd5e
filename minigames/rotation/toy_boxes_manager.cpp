/*
 * Runs the shared drag-and-sort game on its own rules, using the base without speech.
 */
#include "minigames/rotation/toy_boxes_manager.h"

namespace {
constexpr DragSortRules kRules{7, false, 0.8f, ""};
}

ToyBoxes_Manager::ToyBoxes_Manager() : DragSortGame(kRules) {}

void ToyBoxes_Manager::bind(zb::Binder<ToyBoxes_Manager>& b) { b.inherit<DragSortGame>(); }
