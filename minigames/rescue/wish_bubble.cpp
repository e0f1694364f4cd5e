/*
 * Checks the parent's collider on every step and hides the bubble's object once that collider is
 * disabled; without a parent or collider it stays as it is.
 */
#include "minigames/rescue/wish_bubble.h"

#include "platform/core/object.h"
#include "platform/ui/collider.h"

void WishBubble::step(float) {
    zb::Object* patient = object()->parent();
    if (!patient) return;
    const zb::Collider* area = patient->get<zb::Collider>();
    if (area && !area->enabled()) object()->setActive(false);
}
