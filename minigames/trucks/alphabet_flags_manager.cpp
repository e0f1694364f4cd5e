/*
 * Pairs tapped flags by letter and counts the pairs up to a goal set by the level. BlockInput
 * plays the sounds and gives the tap to a PairTaps; a true answer from take leads to
 * CheckForMatch, which clears an equal pair and scores, or hands an unequal one to mismatch along
 * with the hint and the feedback.
 */
#include "minigames/trucks/alphabet_flags_manager.h"
#include "minigames/trucks/alphabet_flags_tapped.h"

#include "platform/core/object.h"

void AlphabetFlags_Manager::bind(zb::Binder<AlphabetFlags_Manager>& b) {
    b.field("selectedBlocks", &AlphabetFlags_Manager::selectedBlocks);
    b.field("selectedBlock1", &AlphabetFlags_Manager::selectedBlock1);
    b.field("selectedBlock2", &AlphabetFlags_Manager::selectedBlock2);
    b.field("id1", &AlphabetFlags_Manager::id1);
    b.field("id2", &AlphabetFlags_Manager::id2);
    b.field("finger1Pos", &AlphabetFlags_Manager::finger1Pos);
    b.field("finger2Pos", &AlphabetFlags_Manager::finger2Pos);
    b.field("score", &AlphabetFlags_Manager::score);
    b.field("soundfx", &AlphabetFlags_Manager::soundfx);
    b.field("narration", &AlphabetFlags_Manager::narration);
    b.field("winningNumber", &AlphabetFlags_Manager::winningNumber);
    TwoLevelGame::bindLevel(b);
    b.field("alphabetAudio", &AlphabetFlags_Manager::alphabetAudio);
    b.op("CheckForMatch", &AlphabetFlags_Manager::CheckForMatch);
    b.op("ResetBlocks", &AlphabetFlags_Manager::ResetBlocks);
}

PairTaps AlphabetFlags_Manager::pair() {
    // The two taps go through separate short-lived PairTaps objects, so the selection has to be
    // kept in these fields between calls.
    return {selectedBlocks, selectedBlock1, selectedBlock2, id1, id2, finger1Pos, finger2Pos};
}

void AlphabetFlags_Manager::started() { winningNumber = levelNormal ? kNormalPairs : kEasyPairs; }

void AlphabetFlags_Manager::BlockInput(zb::Object* block, const std::string& id) {
    if (!block) return;
    if (auto* s = soundfx.get()) s->play();
    // alphabetAudio silences only the letter; the tap sound above does not depend on it.
    if (alphabetAudio) playOver(narration, "Lines/Alphabet/" + id);
    if (pair().take(engine(), *block, id)) CheckForMatch();
}

void AlphabetFlags_Manager::CheckForMatch() {
    feedback().asking(id1);  // the first flag tapped asks for its match
    if (!pair().same()) {
        pair().mismatch<AlphabetFlags_Tapped>(hint(), feedback());
        return;
    }
    pair().clearPair(engine());
    feedback().chime();
    ++score;
    // The last pair gets win in place of point: with a goal of 4, pairs 1 to 3 give a point and
    // the fourth wins.
    if (score == winningNumber) feedback().win(kWinDelay);
    else feedback().point();
}

void AlphabetFlags_Manager::ResetBlocks() { pair().reset(); }
