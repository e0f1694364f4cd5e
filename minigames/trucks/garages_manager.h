// Each truck drives into the garage of its colour; 7 win (with the level flag off, 5).
#pragma once
#include "minigames/trucks/colour_drop_game.h"

class Garages_Manager : public ColourDropGame {
public:
    static void bind(zb::Binder<Garages_Manager>& b);
    Garages_Manager();
};
