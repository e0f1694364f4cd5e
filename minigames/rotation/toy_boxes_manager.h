// The manager of "ToyBoxes": each toy goes into the box with its picture; seven win.
#pragma once
#include "minigames/rotation/drag_sort_game.h"

class ToyBoxes_Manager : public DragSortGame {
public:
    static void bind(zb::Binder<ToyBoxes_Manager>& b);
    ToyBoxes_Manager();
};
