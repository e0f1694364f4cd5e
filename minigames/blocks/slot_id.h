// Which of the grid copy's five offer slots a block sits in (1 to 5); set when it is offered.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

class SlotID : public zb::Component {
public:
    static void bind(zb::Binder<SlotID>& b) { b.field("slot", &SlotID::slot); }

    int slot = 0;
};
