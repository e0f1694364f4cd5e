// The armour game: the child drags each armour piece onto its place on the knight; four pieces win.
#pragma once
#include "minigames/blocks/drop_count_game.h"

class AddArmour_Manager : public DropCountGame {
public:
    static void bind(zb::Binder<AddArmour_Manager>& b);
    AddArmour_Manager();

    static constexpr DropCountRules kRules{4, "", false, 0, 0.5f, ""};
};
