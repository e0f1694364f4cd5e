// One torch of the torches game: a tap lights it (its lit picture, at that picture's own size)
// and counts it; a lit torch cannot be tapped again.
#pragma once
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

class Torch_Manager;

class Torch_On : public zb::Component {
public:
    static void bind(zb::Binder<Torch_On>& b);

    zb::Weak<Torch_Manager> managerRef;  // found when the scene starts

    static constexpr const char* kLit = "Textures/Torches/torch_on";

    void started() override;
    // Bound to the torch's button.
    void TorchPressed();
};
