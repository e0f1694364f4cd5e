/*
 * Cracks a block of whatever colour on each tap and, on the breaking tap, reports its id and
 * destroys it.
 */
#include "minigames/blocks/block_tapped.h"

#include "minigames/blocks/break_block_manager.h"
#include "platform/core/object.h"

void BlockTapped::bind(zb::Binder<BlockTapped>& b) {
    b.inherit<BreakableBlock>();
    b.field("managerRef", &BlockTapped::managerRef);
    b.field("id", &BlockTapped::id);
    b.field("particles", &BlockTapped::particles);
    b.op("BlockTappedButton", &BlockTapped::BlockTappedButton);
}

void BlockTapped::started() {
    BreakableBlock::started();
    managerRef = MiniGame::manager<BreakBlock_Manager>(engine());
}

void BlockTapped::BlockTappedButton() {
    BreakBlock_Manager* m = managerRef.get();
    // Without a manager the block still breaks after three taps, but silently and without a score.
    if (!crack(m ? m->soundfx : zb::Weak<zb::AudioSource>{}, particles)) return;
    if (m) m->ScoredAPoint(id);
    object()->destroy();
}
