// The pirate ship: shapes go into their outlines on the ship, each shape named when it is
// picked up. Nine win (six with the level flag off). The generic counting game with the ship's
// targets; the scene may still set its fields.
#pragma once
#include "framework/custom_generic_game.h"

class ShipShapes_Manager : public Custom_GenericGame {
public:
    static void bind(zb::Binder<ShipShapes_Manager>& b);

    static constexpr int kNormalTarget = 9;
    static constexpr int kEasyTarget = 6;

    ShipShapes_Manager() {
        normalTargetScore = kNormalTarget;
        easyTargetScore = kEasyTarget;
    }
};
