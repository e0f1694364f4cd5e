/*
 * Judges tries of two taps. BlockInput plays the sounds and hands the tap to PairTaps, whose
 * take() returns true when the try is to be compared, and CheckForMatch then clears the pair and
 * scores, or reports a mismatch. The state of a try lives in the manager's fields, since pair()
 * builds its PairTaps anew on each call.
 */
#include "minigames/dinosaurs/alpha_egg_manager.h"
#include "minigames/dinosaurs/alpha_egg_tapped.h"

AlphaEgg_Manager::AlphaEgg_Manager() : DinoScoringGame(kRules) {}

void AlphaEgg_Manager::bind(zb::Binder<AlphaEgg_Manager>& b) {
    b.inherit<DinoScoringGame>();
    b.field("selectedBlocks", &AlphaEgg_Manager::selectedBlocks);
    b.field("selectedBlock1", &AlphaEgg_Manager::selectedBlock1);
    b.field("selectedBlock2", &AlphaEgg_Manager::selectedBlock2);
    b.field("id1", &AlphaEgg_Manager::id1);
    b.field("id2", &AlphaEgg_Manager::id2);
    b.field("finger1Pos", &AlphaEgg_Manager::finger1Pos);
    b.field("finger2Pos", &AlphaEgg_Manager::finger2Pos);
    b.field("soundfx", &AlphaEgg_Manager::soundfx);
    b.field("narration", &AlphaEgg_Manager::narration);
    b.op("CheckForMatch", &AlphaEgg_Manager::CheckForMatch);
    b.op("ResetBlocks", &AlphaEgg_Manager::ResetBlocks);
}

PairTaps AlphaEgg_Manager::pair() {
    // PairTaps is filled by position, so this order must stay that of its members.
    return {selectedBlocks, selectedBlock1, selectedBlock2, id1, id2, finger1Pos, finger2Pos};
}

void AlphaEgg_Manager::BlockInput(zb::Object* block, const std::string& id) {
    if (!block) return;
    if (auto* fx = soundfx.get()) fx->play();
    playOver(narration, "Lines/Alphabet/" + id);
    if (pair().take(engine(), *block, id)) CheckForMatch();
}

void AlphaEgg_Manager::CheckForMatch() {
    feedback().asking(id1);  // the first egg tapped asks for its match
    if (!pair().same()) {
        pair().mismatch<AlphaEgg_Tapped>(hint(), feedback());
        return;
    }
    pair().clearPair(engine());
    feedback().chime();
    // Counted before praiseOrWin, which compares the new score: the eighth pair makes 8, equal to
    // kRules.target, and asks for the win.
    ++score;
    praiseOrWin();
}

void AlphaEgg_Manager::ResetBlocks() { pair().reset(); }
