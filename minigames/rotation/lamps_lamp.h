// One lamp of the lamps game: a tap lights it (its "_on" picture) and counts one.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

class Lamps_Manager;

class Lamps_lamp : public zb::Component {
public:
    static void bind(zb::Binder<Lamps_lamp>& b);

    std::string id;                      // the lamp's picture name: "Games/Lamps/lamp_" + id
    zb::Weak<Lamps_Manager> managerRef;  // looked up on each tap

    // Bound to the lamp's button.
    void LampPressed();
};
