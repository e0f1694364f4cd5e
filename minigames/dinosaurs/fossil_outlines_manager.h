// The long-neck fossil: four bones on the long-neck outline bring back the orange dinosaur.
#pragma once
#include "minigames/dinosaurs/fossil_game.h"

class FossilOutlines_Manager : public FossilGame {
public:
    static void bind(zb::Binder<FossilOutlines_Manager>& b) { b.inherit<FossilGame>(); }
    FossilOutlines_Manager() : FossilGame("Games/Fossils/dino_orange") {}
};
