// One key of the toy phone: its number, reported to the manager when pressed.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

class PhoneGame_button : public zb::Component {
public:
    static void bind(zb::Binder<PhoneGame_button>& b);

    int id = 0;  // the key's number

    // Bound to the key's button.
    void ButtonPressed();
};
