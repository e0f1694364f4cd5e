// Toy grid: a grid of toys; a tapped toy shakes. Two toys of one kind go away; six pairs win.
#pragma once
#include <string>

#include "minigames/fairground/pair_game.h"
#include "platform/ui/tweens.h"

class ToyGrid_Manager : public PairGame {
public:
    static void bind(zb::Binder<ToyGrid_Manager>& b);
    ToyGrid_Manager();

    void ToyPressed(const std::string& toyType, zb::Object* card) { pressed(toyType, card); }

protected:
    void anyTap() override;
    void turnBack(zb::Object& item, bool afterWrongPair) override;
};

// One toy: its kind, its shake and whether it is shaking in this try.
class ToyGrid_Properties : public zb::Component {
public:
    static void bind(zb::Binder<ToyGrid_Properties>& b);

    std::string toyType;                        // (scene)
    zb::Weak<zb::RotationTween> tweenRotation;  // (scene)
    bool activeState = false;

    void ToyTapped();
};
