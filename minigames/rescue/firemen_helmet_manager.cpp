/*
 * Counts helmet drops up to the target that started takes from the level, with praiseOrWin
 * choosing between praise and win.
 */
#include "minigames/rescue/firemen_helmet_manager.h"


void FiremenHelmet_Manager::bind(zb::Binder<FiremenHelmet_Manager>& b) {
    b.field("score", &FiremenHelmet_Manager::score);
    TwoLevelGame::bindLevel(b);
    b.field("winningNumber", &FiremenHelmet_Manager::winningNumber);
    b.op("CorrectMatch", &FiremenHelmet_Manager::CorrectMatch);
}

void FiremenHelmet_Manager::started() { winningNumber = levelTarget(levelNormal, kNormalTarget, kEasyTarget); }

void FiremenHelmet_Manager::CorrectMatch() {
    ++score;
    feedback().right();
    // Needs the raised score: on easy the fourth drop makes 4 equal 4.
    praiseOrWin(*this, score, winningNumber, kTiming);
}
