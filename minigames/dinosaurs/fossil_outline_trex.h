// The T. rex fossil: four bones on the T. rex outline bring back the green T. rex.
#pragma once
#include "minigames/dinosaurs/fossil_game.h"

class FossilOutline_Trex : public FossilGame {
public:
    static void bind(zb::Binder<FossilOutline_Trex>& b) { b.inherit<FossilGame>(); }
    FossilOutline_Trex() : FossilGame("Games/Fossils/dino_green") {}
};
