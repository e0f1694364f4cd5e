/*
 * Matches dropped crystals with surfaces by id and counts the matches up to the win. A crystal
 * checks its own drop, reports to the manager, then centres itself on the surface and switches
 * itself off. That switching off is what keeps a crystal from scoring twice, as the manager counts
 * every call it gets.
 */
#include "minigames/arctic/ice_crystal_manager.h"

#include "framework/surface_generic.h"
#include "platform/core/object.h"

void IceCrystal_Manager::bind(zb::Binder<IceCrystal_Manager>& b) {
    b.field("score", &IceCrystal_Manager::score);
    b.op("CorrectMatch", &IceCrystal_Manager::CorrectMatch);
    b.op("EndGame", &IceCrystal_Manager::EndGame);
}

void IceCrystal_Manager::CorrectMatch() {
    feedback().right();
    feedback().point(kPraiseDelay);
    ++score;
    if (score == kCrystals) callLater("EndGame", kWinDelay);
}

void IceCrystal_Manager::EndGame() { feedback().win(0, "WinDanceWren"); }

void Drag_IceCrystals::bind(zb::Binder<Drag_IceCrystals>& b) {
    b.inherit<ArcticDrag>();
    b.field("id", &Drag_IceCrystals::id);
    b.op("CorrectMatch", &Drag_IceCrystals::CorrectMatch);
}

void Drag_IceCrystals::release(zb::Object* under) {
    // A drop on nothing gives a null surface too, so it takes the same mistake path as a wrong id.
    auto* surface = under ? under->get<Surface_Generic>() : nullptr;
    if (surface && surface->id == id) {
        CorrectMatch();
        // It stays on its shadow, no longer draggable, so the child sees how many are done.
        object()->setWorldPosition(under->worldPosition());
        setEnabled(false);
        return;  // no kit release: its collider stays off
    }
    returnWithMistake();
    zb::Draggable::release(under);
}

void Drag_IceCrystals::CorrectMatch() {
    if (auto* m = MiniGame::manager<IceCrystal_Manager>(engine())) m->CorrectMatch();
}
