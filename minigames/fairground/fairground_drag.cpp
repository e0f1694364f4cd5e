/*
 * Decides what a drop means. release looks for a Surface_Generic on the object under the item and
 * compares ids; it then either hands over to the subclass's succeed or sends the item home and
 * reports a wrong answer.
 */
#include "minigames/fairground/fairground_drag.h"

#include "framework/drop_places.h"
#include "framework/feedback.h"
#include "framework/hint.h"
#include "framework/surface_generic.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

void FairgroundDrag::bind(zb::Binder<FairgroundDrag>& b) {
    b.inherit<zb::Draggable>();
    b.field("id", &FairgroundDrag::id);
    b.field("startPos", &FairgroundDrag::startPos);
}

void FairgroundDrag::firstFrame() {
    startPos = object()->localPosition();
    zb::Draggable::firstFrame();
}

void FairgroundDrag::release(zb::Object* under) {
    Surface_Generic* surface = under ? under->get<Surface_Generic>() : nullptr;
    if (!surface) {
        object()->setLocalPosition(startPos);
        wrongDrop();
    } else if (surface->id != id) {
        // Runs before the item moves back, so wrongDrop passes on the position of the drop; in the
        // branch above it passes the starting position.
        wrongDrop();
        object()->setLocalPosition(startPos);
    } else {
        succeed(*surface);
    }
    zb::Draggable::release(under);
}

void FairgroundDrag::stayOn(Surface_Generic& surface) {
    // Where the surface is drawn, also when the two have different parents.
    object()->setWorldPosition(surface.object()->worldPosition());
    setEnabled(false);
}

void FairgroundDrag::wrongDrop() {
    // If no surface is found for this id, the answer shown is another item instead.
    zb::Object* place = openSurfaceFor(engine(), id, object()->worldPosition());
    Feedback(*this).wrong(place ? place : otherItemWithPlace<FairgroundDrag>(engine(), *object()));
}
