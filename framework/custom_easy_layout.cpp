/*
 * Rearranges the scene once, at creation, if its game plays easy: normal-only objects are switched
 * off, others are moved, and finished pieces are locked. A scene without a two-level game is
 * logged as an error and left as it is.
 */
#include "framework/custom_easy_layout.h"

#include <string>

#include "framework/custom_drag.h"
#include "framework/difficulty_level.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/collider.h"

void Custom_EasyLayout::bind(zb::Binder<Custom_EasyLayout>& b) {
    b.field("normalOnly", &Custom_EasyLayout::normalOnly);
    b.field("easyMoved", &Custom_EasyLayout::easyMoved);
    b.field("easyPositions", &Custom_EasyLayout::easyPositions);
    b.field("easyDone", &Custom_EasyLayout::easyDone);
}

void Custom_EasyLayout::created() {
    const std::string who = "Custom_EasyLayout '" + object()->path() + "'";
    if (easyPositions.size() != easyMoved.size())
        engine().log().error(who + ": " + std::to_string(easyMoved.size()) + " objects to move and " +
                             std::to_string(easyPositions.size()) + " easy positions; the extra ones are left");
    TwoLevelGame* game = TwoLevelGame::ofScene(engine());
    if (!game) {
        engine().log().error(who + ": the scene's game has no easy level");
        return;
    }
    if (!game->playsEasy()) return;
    for (auto& o : normalOnly)
        if (o) o->setActive(false);
    // Stops at the shorter list: three objects with two positions move the first two and leave the
    // third in place.
    for (size_t i = 0; i < easyMoved.size() && i < easyPositions.size(); ++i)
        if (zb::Object* o = easyMoved[i].get()) o->setLocalPosition(easyPositions[i]);
    for (auto& o : easyDone) {
        if (!o) continue;
        // The collider and the drag component are switched off separately, since a piece may have
        // just one of them.
        if (auto* c = o->get<zb::Collider>()) c->setEnabled(false);
        if (auto* d = o->get<Custom_Drag>()) d->setEnabled(false);
    }
}
