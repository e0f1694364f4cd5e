/*
 * Passes a press on a flag to the pairs manager with the flag's object and letter; without a
 * manager nothing happens.
 */
#include "minigames/trucks/alphabet_flags_tapped.h"

#include "framework/minigame.h"
#include "minigames/trucks/alphabet_flags_manager.h"

void AlphabetFlags_Tapped::bind(zb::Binder<AlphabetFlags_Tapped>& b) {
    b.field("id", &AlphabetFlags_Tapped::id);
    b.op("BlockPressed", &AlphabetFlags_Tapped::BlockPressed);
}

void AlphabetFlags_Tapped::BlockPressed() {
    if (auto* m = MiniGame::manager<AlphabetFlags_Manager>(engine())) m->BlockInput(object(), id);
}
