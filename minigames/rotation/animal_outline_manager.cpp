/*
 * Sets up the shared drag-to-sort game so that the fifth drop wins without praise, with the dance
 * 0.8 seconds later.
 */
#include "minigames/rotation/animal_outline_manager.h"

namespace {
constexpr DragSortRules kRules{5, false, 0.8f, ""};
}

AnimalOutline_Manager::AnimalOutline_Manager() : DragSortGame(kRules) {}

void AnimalOutline_Manager::bind(zb::Binder<AnimalOutline_Manager>& b) { b.inherit<DragSortGame>(); }
