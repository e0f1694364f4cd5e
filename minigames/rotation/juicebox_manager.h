// The manager of "JuiceBox": each fruit goes onto the juice box of its colour, the colour is
// spoken on pick-up; five win.
#pragma once
#include "minigames/rotation/drag_sort_game.h"

class Juicebox_Manager : public SpokenDragSortGame {
public:
    static void bind(zb::Binder<Juicebox_Manager>& b);
    Juicebox_Manager();
};
