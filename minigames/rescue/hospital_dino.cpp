/*
 * Counts the patients helped, plays a sound for each, and lets praiseOrWin compare the count with
 * the target set in started.
 */
#include "minigames/rescue/hospital_dino.h"


void HospitalDino::bind(zb::Binder<HospitalDino>& b) {
    b.field("score", &HospitalDino::score);
    b.field("targetScore", &HospitalDino::targetScore);
    b.field("soundfx", &HospitalDino::soundfx);
    TwoLevelGame::bindLevel(b);
    b.op("CorrectMatch", &HospitalDino::CorrectMatch);
}

void HospitalDino::started() { targetScore = levelTarget(levelNormal, kNormalTarget, kEasyTarget); }

void HospitalDino::CorrectMatch() {
    ++score;
    feedback().right();
    if (auto* s = soundfx.get()) s->play();
    // On normal, the seventh patient brings the win after half a second, without the delayed
    // praise.
    praiseOrWin(*this, score, targetScore, kTiming);
}
