// The chests game: each cube goes into the chest of its colour, the colour is spoken on pick-up; five cubes win.
#pragma once
#include "minigames/blocks/drop_count_game.h"

class CubesToChests : public DropCountGame {
public:
    static void bind(zb::Binder<CubesToChests>& b);
    CubesToChests();

    static constexpr DropCountRules kRules{5, "", false, 0, 0.5f, "Lines/Colors/"};
};
