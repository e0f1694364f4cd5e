// The three ticks of the letter games (flying dinosaurs, volcano): texture widgets switched
// off in the scene, switched on one a found letter.
#pragma once
#include "platform/core/handle.h"
#include "platform/ui/picture.h"

// Switches on the tick for the score (1 to 3); any other score shows none.
inline void showLetterTick(int score, const zb::Weak<zb::Picture>& tick1, const zb::Weak<zb::Picture>& tick2,
                           const zb::Weak<zb::Picture>& tick3) {
    const zb::Weak<zb::Picture>* ticks[] = {&tick1, &tick2, &tick3};
    if (score < 1 || score > 3) return;
    if (auto* t = ticks[score - 1]->get()) t->setEnabled(true);
}
