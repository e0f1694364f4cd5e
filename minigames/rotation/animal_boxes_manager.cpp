/*
 * Sets up the shared drag-to-sort game so that the seventh drop wins without praise, with the
 * dance 0.8 seconds later.
 */
#include "minigames/rotation/animal_boxes_manager.h"

namespace {
constexpr DragSortRules kRules{7, false, 0.8f, ""};
}

AnimalBoxes_Manager::AnimalBoxes_Manager() : DragSortGame(kRules) {}

void AnimalBoxes_Manager::bind(zb::Binder<AnimalBoxes_Manager>& b) { b.inherit<DragSortGame>(); }
