// The manager of "AnimalBoxes": each animal goes into the box with its picture; seven wins.
#pragma once
#include "minigames/rotation/drag_sort_game.h"

class AnimalBoxes_Manager : public DragSortGame {
public:
    static void bind(zb::Binder<AnimalBoxes_Manager>& b);
    AnimalBoxes_Manager();
};
