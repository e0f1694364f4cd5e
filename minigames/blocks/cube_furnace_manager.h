// The furnace game: each cube goes into the furnace of its colour, the colour is spoken on pick-up; seven cubes win.
#pragma once
#include "minigames/blocks/drop_count_game.h"

class CubeFurnace_Manager : public DropCountGame {
public:
    static void bind(zb::Binder<CubeFurnace_Manager>& b);
    CubeFurnace_Manager();

    static constexpr DropCountRules kRules{7, "", false, 0, 0.5f, "Lines/Colors/"};
};
