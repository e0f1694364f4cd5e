/*
 * Gives drag items a remembered start position to return to after a mistake, and a search for the
 * object they fit.
 */
#include "minigames/arctic/arctic_drag.h"

#include "framework/feedback.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

void ArcticDrag::bind(zb::Binder<ArcticDrag>& b) {
    b.inherit<zb::Draggable>();
    b.field("startPos", &ArcticDrag::startPos);
}

void ArcticDrag::firstFrame() {
    startPos = object()->localPosition();
    zb::Draggable::firstFrame();
}

void ArcticDrag::returnWithMistake() {
    object()->setLocalPosition(startPos);
    Feedback(*this).wrong(rightPlace());
}

zb::Object* ArcticDrag::firstPlace(const std::function<bool(const zb::Object&)>& fits) const {
    zb::Object* found = nullptr;
    engine().forEachObject([&](zb::Object& o) {
        // The callback cannot end the walk, so once found is set the later objects are passed
        // over, and fits is not called for them.
        if (!found && &o != object() && o.isActiveInTree() && fits(o)) found = &o;
    });
    return found;
}
