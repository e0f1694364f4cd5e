// The manager of "ToyChests": each toy goes into the chest of its colour, the colour is spoken
// on pick-up; eight win, and the last one is praised too.
#pragma once
#include "minigames/rotation/drag_sort_game.h"

class ToyChests_Manager : public SpokenDragSortGame {
public:
    static void bind(zb::Binder<ToyChests_Manager>& b);
    ToyChests_Manager();
};
