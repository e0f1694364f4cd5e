// Feeding the chickens: each handful of corn dropped on a chicken makes it cluck; seven feeds win.
#pragma once
#include "minigames/blocks/drop_count_game.h"

class FeedChickens_Manager : public DropCountGame {
public:
    static void bind(zb::Binder<FeedChickens_Manager>& b);
    FeedChickens_Manager();

    static constexpr DropCountRules kRules{7, "SoundFx/chicken", false, 0, 0.6f, ""};
};
