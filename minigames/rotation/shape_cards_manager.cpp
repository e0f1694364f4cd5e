/*
 * Runs the shared spoken drag-and-sort game on its own rules and overrides one hook to play a
 * sound, if one is set.
 */
#include "minigames/rotation/shape_cards_manager.h"

namespace {
constexpr DragSortRules kRules{9, false, 0.6f, "Lines/Misc/"};
}

ShapeCards_Manager::ShapeCards_Manager() : SpokenDragSortGame(kRules) {}

void ShapeCards_Manager::bind(zb::Binder<ShapeCards_Manager>& b) {
    b.inherit<SpokenDragSortGame>();
    b.field("soundfx", &ShapeCards_Manager::soundfx);
}

void ShapeCards_Manager::praisedBelowTarget() {
    if (auto* s = soundfx.get()) s->play();
}
