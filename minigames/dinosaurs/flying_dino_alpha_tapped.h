// One flying dinosaur of the flying-letter game: a tap reports its letter to the manager.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

class FlyingDinoAlpha_Tapped : public zb::Component {
public:
    static void bind(zb::Binder<FlyingDinoAlpha_Tapped>& b);

    std::string id;  // the letter it carries (scene)

    // Bound to the dinosaur's button.
    void ObjectPressed();
};
