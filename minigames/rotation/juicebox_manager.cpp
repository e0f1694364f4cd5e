/*
 * Hands its own rules to the shared spoken drag-and-sort game and adds nothing else.
 */
#include "minigames/rotation/juicebox_manager.h"

namespace {
constexpr DragSortRules kRules{5, false, 0.8f, "Lines/Colors/"};
}

Juicebox_Manager::Juicebox_Manager() : SpokenDragSortGame(kRules) {}

void Juicebox_Manager::bind(zb::Binder<Juicebox_Manager>& b) { b.inherit<SpokenDragSortGame>(); }
