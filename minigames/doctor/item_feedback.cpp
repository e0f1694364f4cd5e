/*
 * Passes an item's wrong try to the hint and then to the app object, each only when it is found,
 * and logs a warning when the app object or an item's manager is absent.
 */
#include "minigames/doctor/item_feedback.h"

#include "framework/hint.h"

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "shell/my_app_singleton.h"

void itemMistake(const zb::Component& item, zb::Object* rightPlace) {
    if (Hint* h = Hint::in(item.engine())) h->missed(rightPlace);
    if (MyAppSingleton* app = MyAppSingleton::Instance()) app->UserMadeAMistake();
    else item.engine().log().warn("'" + item.typeName() + "': no app object for the try-again feedback");
}

void itemWithoutManager(const zb::Component& item) {
    item.engine().log().warn("'" + item.typeName() + "' on '" + item.object()->path() + "': no manager to tell");
}
