// Each crate is loaded onto the truck of its colour; 6 win (with the level flag off, 5).
#pragma once
#include "minigames/trucks/colour_drop_game.h"

class MatchTrucks_Manager : public ColourDropGame {
public:
    static void bind(zb::Binder<MatchTrucks_Manager>& b);
    MatchTrucks_Manager();
};
