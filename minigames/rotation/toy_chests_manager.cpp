/*
 * Only supplies the rules; the play itself comes from the shared spoken drag-and-sort base.
 */
#include "minigames/rotation/toy_chests_manager.h"

namespace {
constexpr DragSortRules kRules{8, true, 0.5f, "Lines/Colors/"};
}

ToyChests_Manager::ToyChests_Manager() : SpokenDragSortGame(kRules) {}

void ToyChests_Manager::bind(zb::Binder<ToyChests_Manager>& b) { b.inherit<SpokenDragSortGame>(); }
