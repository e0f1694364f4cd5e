// The manager of "AnimalOutlines": each animal goes onto its shadow; five win.
#pragma once
#include "minigames/rotation/drag_sort_game.h"

class AnimalOutline_Manager : public DragSortGame {
public:
    static void bind(zb::Binder<AnimalOutline_Manager>& b);
    AnimalOutline_Manager();
};
