// The egg count: "TAP n Eggs" (4 to 9); every tapped egg opens and is counted aloud, and the
// n-th egg wins at once.
#pragma once
#include <string>

#include "minigames/dinosaurs/tap_count_game.h"

class TapEgg_Manager : public TapCountGame {
public:
    static void bind(zb::Binder<TapEgg_Manager>& b) { b.inherit<TapCountGame>(); }
    TapEgg_Manager();
};

// One egg of the egg count.
class TapEgg_EggTapped : public TapCountPicture {
public:
    static void bind(zb::Binder<TapEgg_EggTapped>& b);

    std::string id;  // the egg's name (scene)

protected:
    TapCountGame* findManager() override;
};
