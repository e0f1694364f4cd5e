/*
 * Settles where a dropped igloo piece ends up and when the game is won. The piece judges its own
 * drop by comparing ids, then reports a match to the manager found through MiniGame::manager. The
 * manager keeps the score and starts the win through the bound name "EndGame".
 */
#include "minigames/arctic/fix_igloo_manager.h"

#include <map>

#include "framework/surface_generic.h"
#include "platform/core/object.h"

void FixIgloo_Manager::bind(zb::Binder<FixIgloo_Manager>& b) {
    b.field("score", &FixIgloo_Manager::score);
    b.op("CorrectMatch", &FixIgloo_Manager::CorrectMatch);
    b.op("EndGame", &FixIgloo_Manager::EndGame);
}

void FixIgloo_Manager::CorrectMatch() {
    ++score;
    feedback().right();
    feedback().point();
    if (score == kPieces) callLater("EndGame", kWinDelay);
}

void FixIgloo_Manager::EndGame() { feedback().win(0, "WinDance"); }

void Drag_IglooFix::bind(zb::Binder<Drag_IglooFix>& b) {
    b.inherit<ArcticDrag>();
    b.field("id", &Drag_IglooFix::id);
    b.op("CorrectMatch", &Drag_IglooFix::CorrectMatch);
}

void Drag_IglooFix::release(zb::Object* under) {
    auto* surface = under ? under->get<Surface_Generic>() : nullptr;
    if (surface && surface->id == id) CorrectMatch();
    else returnWithMistake();
    zb::Draggable::release(under);
}

void Drag_IglooFix::CorrectMatch() {
    // Where each piece sits on the igloo, in its parent's space.
    static const std::map<std::string, zb::Vec3> kSpots = {
        {"blue", {-273, 144, 0}}, {"green", {-266, -326, 0}}, {"yellow", {456, -329, 0}}, {"red", {456, 156, 0}}};
    // Done before the counted_ test, so a piece put back on its place snaps to its spot again
    // without scoring twice. An id with no spot is not moved here but still counts.
    if (auto it = kSpots.find(id); it != kSpots.end()) object()->setLocalPosition(it->second);
    if (counted_) return;
    counted_ = true;
    if (auto* m = MiniGame::manager<FixIgloo_Manager>(engine())) m->CorrectMatch();
}
