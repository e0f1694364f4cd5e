// The manager of "CrayonBox": each crayon goes into the box of its colour, the colour is
// spoken on pick-up; six win, and the last one is praised too.
#pragma once
#include "minigames/rotation/drag_sort_game.h"

class CrayonBox_Manager : public SpokenDragSortGame {
public:
    static void bind(zb::Binder<CrayonBox_Manager>& b);
    CrayonBox_Manager();
};
