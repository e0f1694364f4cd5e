/*
 * Drives the tries of a memory game as a small state machine held in slotCounter and allowInput.
 * pressed() stores the first item, and on the second it calls CheckIfMatch, which closes input and
 * schedules either CorrectMatch or ResetCards. Whichever of the two runs opens input again and has
 * the subclass turn the items in cards back.
 */
#include "minigames/fairground/pair_game.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/camera.h"

void PairGame::bind(zb::Binder<PairGame>& b) {
    b.inherit<FairgroundGame>();
    b.field("slotCounter", &PairGame::slotCounter);
    b.field("slot_a", &PairGame::slot_a);
    b.field("slot_b", &PairGame::slot_b);
    b.field("card_a", &PairGame::card_a);
    b.field("card_b", &PairGame::card_b);
    b.field("cards", &PairGame::cards);
    b.field("firstFingerPos", &PairGame::firstFingerPos);
    b.field("secondFingerPos", &PairGame::secondFingerPos);
    b.field("score", &PairGame::score);
    b.field("narration", &PairGame::narration);
    b.field("allowInput", &PairGame::allowInput);
    b.op("CheckIfMatch", &PairGame::CheckIfMatch);
    b.op("CorrectMatch", &PairGame::CorrectMatch);
    b.op("ResetCards", &PairGame::ResetCards);
}

void PairGame::pressed(const std::string& kind, zb::Object* item) {
    // Runs before the input check and before slotCounter changes, so an override still sees the
    // state this tap found.
    anyTap();
    if (!allowInput) return;
    acceptedTap(kind);
    zb::Vec3 touch;
    bool touched = zb::touchPoint(engine(), false, touch);  // touches only, never the mouse
    if (slotCounter == 0) {
        slotCounter = 1;
        card_a = item;
        slot_a = kind;
        if (touched) firstFingerPos = touch;
        return;
    }
    slot_b = kind;
    slotCounter = 0;
    card_b = item;
    if (touched) secondFingerPos = touch;
    CheckIfMatch();
}

void PairGame::CheckIfMatch() {
    // Only the kinds are compared, so one item passed twice would pair with itself; the caller has
    // to prevent that, as ToyGrid_Properties::ToyTapped does with activeState.
    if (slot_a == slot_b) {
        ++score;
        zb::Vec3 touch;
        // The stored points come from touches only, so without a touch at this moment, as with a
        // mouse, no fireworks appear.
        if (zb::touchPoint(engine(), false, touch)) {
            engine().instantiate("Prefabs/Fireworks", firstFingerPos);
            engine().instantiate("Prefabs/Fireworks", secondFingerPos);
        }
        feedback().chime();
        callLater("CorrectMatch", rules_.pairDelay);
    } else {
        // A wrong pair is forgotten at once, while a match keeps card_a and card_b because
        // CorrectMatch still has to destroy them.
        slot_a.clear();
        slot_b.clear();
        card_a = nullptr;
        card_b = nullptr;
        callLater("ResetCards", rules_.resetDelay);
    }
    allowInput = false;
}

void PairGame::CorrectMatch() {
    allowInput = true;
    if (auto* a = card_a.get()) a->destroy();
    if (auto* b = card_b.get()) b->destroy();
    Next next = afterScore(score, rules_.target);
    if (next == Next::Win) feedback().win(0);
    if (next == Next::Praise) feedback().point();
    turnAllBack(false);
}

void PairGame::ResetCards() {
    allowInput = true;
    feedback().wrong();
    turnAllBack(true);
}

void PairGame::turnAllBack(bool afterWrongPair) {
    for (auto& c : cards)
        if (auto* o = c.get()) turnBack(*o, afterWrongPair);
}
