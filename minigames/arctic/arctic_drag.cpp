#include "minigames/arctic/arctic_drag.h"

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
    if (MyAppSingleton* a = app()) a->UserMadeAMistake();
}

MyAppSingleton* ArcticDrag::app() const {
    MyAppSingleton* a = MyAppSingleton::Instance();
    if (!a) engine().log().warn("'" + typeName() + "' on '" + object()->path() + "': no app object for the feedback");
    return a;
}
