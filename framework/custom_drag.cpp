/*
 * Decides what happens when a dragged item is let go. release looks for a surface with the item's
 * id, first under the finger and then under the item's centre, and passes the result to
 * correctDrop, wrongDrop or returnToStart. A correct drop is reported to the feedback and the
 * manager before the switches change the item or the surface. The hint and the wrong-answer
 * feedback share rightPlace, which looks for somewhere the player can still succeed.
 */
#include "framework/custom_drag.h"

#include "framework/drop_places.h"
#include "framework/feedback.h"
#include "framework/hint.h"
#include "framework/minigame.h"
#include "framework/surface_generic.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/collider.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/picture.h"

void Custom_Drag::bind(zb::Binder<Custom_Drag>& b) {
    b.inherit<zb::Draggable>();
    b.field("id", &Custom_Drag::id);
    b.field("startPos", &Custom_Drag::startPos);
    b.field("destroyMe", &Custom_Drag::destroyMe);
    b.field("destroyOther", &Custom_Drag::destroyOther);
    b.field("matchPosition", &Custom_Drag::matchPosition);
    b.field("sendID", &Custom_Drag::sendID);
    b.field("audioWhenDragged", &Custom_Drag::audioWhenDragged);
    b.field("sendObject", &Custom_Drag::sendObject);
    b.field("disableSurfaceCollider", &Custom_Drag::disableSurfaceCollider);
    b.field("replaceSurfaceTexture", &Custom_Drag::replaceSurfaceTexture);
    b.sends("CorrectMatch", "GameController");
    b.sends("AudioWhenDragged", "GameController", "audioWhenDragged");
}

void Custom_Drag::firstFrame() {
    // Taken on the first frame, not at creation, so a shuffle done while the scene is built is
    // already included.
    startPos = object()->localPosition();
    zb::Draggable::firstFrame();
}

void Custom_Drag::dragStart() {
    if (Hint* h = Hint::in(engine())) h->holding(rightPlace());
    if (audioWhenDragged) MiniGame::tellGameController(engine(), "AudioWhenDragged", id);
    zb::Draggable::dragStart();
}

Surface_Generic* Custom_Drag::surfaceAtCentre() {
    // The item lies over its own centre, so it has to be left out or it could be the hit itself.
    zb::Object* hit = zb::hitTest(engine(), zb::HitQuery{.point = object()->worldPosition(), .exclude = object()});
    return hit ? hit->get<Surface_Generic>() : nullptr;
}

void Custom_Drag::release(zb::Object* under) {
    Surface_Generic* surface = under ? under->get<Surface_Generic>() : nullptr;
    // A child lays a big part on its outline wherever it holds it: when the finger is not on
    // this item's surface, the item's centre decides.
    if (!surface || surface->id != id) {
        // The centre replaces the finger's surface only if its id matches. With id "4", a finger
        // on "5" and the centre on "4" is correct; if the centre is on "6", the surface stays "5"
        // and the drop is wrong.
        if (Surface_Generic* atCentre = surfaceAtCentre(); atCentre && atCentre->id == id) surface = atCentre;
    }
    if (!surface) {
        // Dropped on nothing, or on something that is not a drop surface.
        returnToStart();
        wrongDrop();
    } else if (surface->id == id && gameIsFull()) {
        // Tested before the correct case, so a full game gets no further CorrectMatch.
        returnToStart();  // not counted, not wrong
    } else if (surface->id == id) {
        correctDrop(*surface);
    } else {
        // Called while the item still lies where it was dropped, because rightPlace measures from
        // the item's current position.
        wrongDrop();
        returnToStart();
    }
    zb::Draggable::release(under);
}

bool Custom_Drag::gameIsFull() {
    zb::Object* gc = engine().findTagged("GameController");
    MiniGame* game = gc ? gc->get<MiniGame>() : nullptr;
    // With no tagged object, or no MiniGame on it, the game counts as not full and drops go on as
    // usual.
    return game && game->full();
}

void Custom_Drag::returnToStart() { object()->setLocalPosition(startPos); }

void Custom_Drag::wrongDrop() { Feedback(*this).wrong(rightPlace()); }

void Custom_Drag::correctDrop(Surface_Generic& surface) {
    zb::Object* other = surface.object();
    // Goes first because with sendObject the message carries this object, which destroyMe is about
    // to destroy.
    CorrectMatch(id);
    if (destroyOther) other->destroy();
    if (destroyMe) object()->destroy();
    if (disableSurfaceCollider) {
        if (auto* c = other->get<zb::Collider>()) c->setEnabled(false);
        else engine().log().warn("Custom_Drag '" + object()->path() + "': surface '" + other->path() + "' has no collider");
    }
    if (!replaceSurfaceTexture.empty()) {
        // A missing picture clears the surface's texture (the picture shows nothing).
        if (auto* p = other->get<zb::Picture>()) p->setTexture(replaceSurfaceTexture);
        else engine().log().warn("Custom_Drag '" + object()->path() + "': surface '" + other->path() + "' has no picture");
    }
    if (matchPosition) {
        // Snap onto the surface where it is drawn, also when the two have different parents.
        object()->setWorldPosition(other->worldPosition());
        // The surface gives up its id, so another item with the same id no longer matches here;
        // disabling this component then keeps the placed item from being dragged off.
        surface.id = Surface_Generic::kFilled;
        setEnabled(false);
    }
}

void Custom_Drag::CorrectMatch(const std::string& matchedId) {
    Feedback(*this).rightQuietly(matchedId);
    Feedback(*this).startCountingMistakes();
    if (sendObject) MiniGame::tellGameController(engine(), "CorrectMatch", object());
    else if (sendID) MiniGame::tellGameController(engine(), "CorrectMatch", matchedId);
    else MiniGame::tellGameController(engine(), "CorrectMatch");
}

zb::Object* Custom_Drag::rightPlace() const {
    if (zb::Object* place = openSurfaceFor(engine(), id, object()->worldPosition())) return place;
    // No open surface is left for this id, so the hint moves on to another item that can still be
    // placed.
    return otherItemWithPlace<Custom_Drag>(engine(), *object());
}
