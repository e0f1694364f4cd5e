/*
 * Collects two tapped blocks and compares them. BlockInput passes each tap to pair(), and the
 * second one leads to CheckForMatch, which clears an equal pair and scores it or hands a different
 * one to the mismatch handling.
 */
#include "minigames/blocks/match_blocks_manager.h"
#include "minigames/blocks/match_block_block.h"

#include "platform/core/object.h"

void MatchBlocks_Manager::bind(zb::Binder<MatchBlocks_Manager>& b) {
    b.field("selectedBlocks", &MatchBlocks_Manager::selectedBlocks);
    b.field("selectedBlock1", &MatchBlocks_Manager::selectedBlock1);
    b.field("selectedBlock2", &MatchBlocks_Manager::selectedBlock2);
    b.field("id1", &MatchBlocks_Manager::id1);
    b.field("id2", &MatchBlocks_Manager::id2);
    b.field("finger1Pos", &MatchBlocks_Manager::finger1Pos);
    b.field("finger2Pos", &MatchBlocks_Manager::finger2Pos);
    b.field("score", &MatchBlocks_Manager::score);
    b.field("soundfx", &MatchBlocks_Manager::soundfx);
    b.op("CheckForMatch", &MatchBlocks_Manager::CheckForMatch);
    b.op("ResetBlocks", &MatchBlocks_Manager::ResetBlocks);
}

// Built anew on each call; the state of the try lives in this class's fields, so it carries over
// from the first tap to the second.
PairTaps MatchBlocks_Manager::pair() {
    return {selectedBlocks, selectedBlock1, selectedBlock2, id1, id2, finger1Pos, finger2Pos};
}

void MatchBlocks_Manager::BlockInput(zb::Object* block, const std::string& id) {
    // While two blocks are still chosen, further taps are dropped without even a sound, so a third
    // cannot disturb the pair.
    if (!block || selectedBlocks >= 2) return;
    if (auto* fx = soundfx.get()) fx->play();
    if (pair().take(engine(), *block, id)) CheckForMatch();
}

void MatchBlocks_Manager::CheckForMatch() {
    feedback().asking(id1);  // the first block tapped asks for its match
    if (!pair().same()) {
        pair().mismatch<MatchBlock_Block>(hint(), feedback());
        return;
    }
    pair().clearPair(engine());
    feedback().chime();
    ++score;
    if (score == kTarget) feedback().win(0);
}

void MatchBlocks_Manager::ResetBlocks() { pair().reset(); }
