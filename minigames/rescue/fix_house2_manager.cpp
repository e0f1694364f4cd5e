/*
 * Counts house parts put in place, plays a sound for each, and lets praiseOrWin compare the count
 * with the target set in started.
 */
#include "minigames/rescue/fix_house2_manager.h"


void FixHouse2_Manager::bind(zb::Binder<FixHouse2_Manager>& b) {
    b.field("score", &FixHouse2_Manager::score);
    b.field("targetScore", &FixHouse2_Manager::targetScore);
    b.field("soundfx", &FixHouse2_Manager::soundfx);
    TwoLevelGame::bindLevel(b);
    b.op("CorrectMatch", &FixHouse2_Manager::CorrectMatch);
}

void FixHouse2_Manager::started() { targetScore = levelTarget(levelNormal, kNormalTarget, kEasyTarget); }

void FixHouse2_Manager::CorrectMatch() {
    ++score;
    feedback().right();
    if (auto* s = soundfx.get()) s->play();
    // On easy, part five skips the praise and wins after 1.1 seconds.
    praiseOrWin(*this, score, targetScore, kTiming);
}
