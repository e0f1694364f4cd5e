/*
 * Sets up the spoken drag-to-sort game: six praised drops, then the dance half a second after the
 * last.
 */
#include "minigames/rotation/crayon_box_manager.h"

namespace {
constexpr DragSortRules kRules{6, true, 0.5f, "Lines/Colors/"};
}

CrayonBox_Manager::CrayonBox_Manager() : SpokenDragSortGame(kRules) {}

void CrayonBox_Manager::bind(zb::Binder<CrayonBox_Manager>& b) { b.inherit<SpokenDragSortGame>(); }
