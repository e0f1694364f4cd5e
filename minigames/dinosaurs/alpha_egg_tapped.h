// One letter egg: a tap hands the egg and its letter to the letter-egg manager.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

class AlphaEgg_Tapped : public zb::Component {
public:
    static void bind(zb::Binder<AlphaEgg_Tapped>& b);

    std::string id;  // the egg's letter, also the name of its voice line (scene)

    // Bound to the egg's button.
    void BlockPressed();
};
