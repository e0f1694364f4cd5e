// A letter flag: a tap on its button hands the flag and its letter to the flag-pairs manager.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

class AlphabetFlags_Tapped : public zb::Component {
public:
    static void bind(zb::Binder<AlphabetFlags_Tapped>& b);

    std::string id;  // the flag's letter, lower case (scene)

    // Bound to the flag's button; the manager is looked up on each press.
    void BlockPressed();
};
