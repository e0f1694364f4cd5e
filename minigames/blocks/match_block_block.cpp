/*
 * Passes a block's press, with its object and id, to the scene's pairs manager; without a manager
 * the press does nothing.
 */
#include "minigames/blocks/match_block_block.h"

#include "minigames/blocks/match_blocks_manager.h"

void MatchBlock_Block::bind(zb::Binder<MatchBlock_Block>& b) {
    b.field("id", &MatchBlock_Block::id);
    b.op("BlockPressed", &MatchBlock_Block::BlockPressed);
}

void MatchBlock_Block::BlockPressed() {
    if (auto* m = MiniGame::manager<MatchBlocks_Manager>(engine())) m->BlockInput(object(), id);
}
