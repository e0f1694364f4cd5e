// Coloured balls roll into the barrel of their colour; 8 win (with the level flag off, 5).
#pragma once
#include "minigames/trucks/colour_drop_game.h"

class Barrel_Manager : public ColourDropGame {
public:
    static void bind(zb::Binder<Barrel_Manager>& b);
    Barrel_Manager();
};
