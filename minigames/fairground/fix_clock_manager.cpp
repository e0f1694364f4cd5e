/*
 * Fixes the target from the level at the start, then counts the numbers put back and says the one
 * being dragged.
 */
#include "minigames/fairground/fix_clock_manager.h"

void FixClock_Manager::bind(zb::Binder<FixClock_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("narration", &FixClock_Manager::narration);
    b.field("score", &FixClock_Manager::score);
    TwoLevelGame::bindLevel(b);
    b.field("winningNumber", &FixClock_Manager::winningNumber);
    b.op("CorrectMatch", &FixClock_Manager::CorrectMatch);
    b.op("AudioWhenDragged", &FixClock_Manager::AudioWhenDragged);
}

void FixClock_Manager::started() { winningNumber = levelNormal ? kNormalTarget : kEasyTarget; }

void FixClock_Manager::CorrectMatch(const std::string&) {
    ++score;
    feedback().right();
    // With a praise delay of 0, praiseOrWin calls point() without a delay argument; the win still
    // waits kWinDelay.
    praiseOrWin(score, winningNumber, 0, kWinDelay);
}

void FixClock_Manager::AudioWhenDragged(const std::string& id) { sayWord(narration, "Lines/Numbers/" + id); }
