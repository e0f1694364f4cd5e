/*
 * Remembers where an item started, sends it back there after a wrong drop and reports the miss. A
 * derived item decides when a drop is wrong and can use firstPlace to answer rightPlace.
 */
#include "minigames/arctic/arctic_drag.h"

#include "framework/hint.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "shell/my_app_singleton.h"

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
    // The item tells the hint itself, as it calls the app object directly and not through
    // MiniGame's feedback.
    if (Hint* h = Hint::in(engine())) h->missed(rightPlace());
    if (MyAppSingleton* a = app()) a->UserMadeAMistake();
}

MyAppSingleton* ArcticDrag::app() const {
    MyAppSingleton* a = MyAppSingleton::Instance();
    if (!a) engine().log().warn("'" + typeName() + "' on '" + object()->path() + "': no app object for the feedback");
    return a;
}

zb::Object* ArcticDrag::firstPlace(const std::function<bool(const zb::Object&)>& fits) const {
    zb::Object* found = nullptr;
    engine().forEachObject([&](zb::Object& o) {
        // The walk goes on after a match, so the check on found is what keeps the first one.
        if (!found && &o != object() && o.isActiveInTree() && fits(o)) found = &o;
    });
    return found;
}
