// The shape board: each shape goes into its hole on the board, its name is spoken on pick-up; seven shapes win.
#pragma once
#include "minigames/blocks/drop_count_game.h"

class ShapeBoard_Manager : public DropCountGame {
public:
    static void bind(zb::Binder<ShapeBoard_Manager>& b);
    ShapeBoard_Manager();

    static constexpr DropCountRules kRules{7, "", false, 0, 0.5f, "Lines/Misc/"};
};
