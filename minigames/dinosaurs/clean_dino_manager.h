// The muddy dinosaurs: "TAP n Dinosaurs!" (4 to 9); every tapped dinosaur comes clean and is
// counted aloud, and the n-th dinosaur wins at once.
#pragma once
#include "minigames/dinosaurs/tap_count_game.h"

class CleanDino_Manager : public TapCountGame {
public:
    static void bind(zb::Binder<CleanDino_Manager>& b) { b.inherit<TapCountGame>(); }
    CleanDino_Manager();
};

// One muddy dinosaur.
class CleanDino_Tapped : public TapCountPicture {
public:
    static void bind(zb::Binder<CleanDino_Tapped>& b) { b.inherit<TapCountPicture>(); }

protected:
    TapCountGame* findManager() override;
};
