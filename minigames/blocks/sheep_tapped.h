// One sheep of the shearing game: a tap shears it (its shorn picture and a puff of wool),
// counts it and makes it untappable.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/ui/picture.h"

class SheepShear_Manager;

class SheepTapped : public zb::Component {
public:
    static void bind(zb::Binder<SheepTapped>& b);

    // Fields, in declaration order.
    zb::Weak<zb::Picture> thisTexture;        // own picture, found when the scene starts
    zb::Weak<SheepShear_Manager> managerRef;  // found when the scene starts
    std::string id;                           // (scene)
    zb::Weak<zb::Object> particles;           // the wool puff (scene)

    static constexpr const char* kShorn = "Textures/SheepShear/sheep-shaved";

    void started() override;
    // Bound to the sheep's button.
    void BlockTappedButton();
};
