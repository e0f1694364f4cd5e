/*
 * Passes an egg's press, with its object and letter, to the scene's letter-egg manager; without
 * one nothing happens.
 */
#include "minigames/dinosaurs/alpha_egg_tapped.h"

#include "minigames/dinosaurs/alpha_egg_manager.h"

void AlphaEgg_Tapped::bind(zb::Binder<AlphaEgg_Tapped>& b) {
    b.field("id", &AlphaEgg_Tapped::id);
    b.op("BlockPressed", &AlphaEgg_Tapped::BlockPressed);
}

void AlphaEgg_Tapped::BlockPressed() {
    if (auto* m = MiniGame::manager<AlphaEgg_Manager>(engine())) m->BlockInput(object(), id);
}
