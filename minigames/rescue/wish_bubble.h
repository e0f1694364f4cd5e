// The bubble over a patient that shows what it wants. It sits under the patient's drop
// surface and goes away once that surface has taken its answer (the drop switches the
// surface's collider off), so a cured patient no longer asks for anything.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

class WishBubble : public zb::Component {
public:
    static void bind(zb::Binder<WishBubble>&) {}

    void step(float dt) override;
};
