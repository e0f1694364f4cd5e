// The sign of the colour-breaking game shows the colour to break as blocks: of its children
// (one per colour, named by the colour, hidden at first) it shows the one the game drew.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"

class ColourSign : public zb::Component {
public:
    static void bind(zb::Binder<ColourSign>&) {}

    // Runs until the game has drawn its colour, then shows that child and rests.
    void step(float dt) override;
};
