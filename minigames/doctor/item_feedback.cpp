/*
 * Reports a drag item's wrong drop through a temporary Feedback, and logs the component type and
 * object path when its manager is missing.
 */
#include "minigames/doctor/item_feedback.h"

#include "framework/feedback.h"

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

void itemMistake(const zb::Component& item, zb::Object* rightPlace) { Feedback(item).wrong(rightPlace); }

void itemWithoutManager(const zb::Component& item) {
    item.engine().log().warn("'" + item.typeName() + "' on '" + item.object()->path() + "': no manager to tell");
}
