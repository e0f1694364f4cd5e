/*
 * Gives a point and a sound for each limb placed, and calls win when score reaches exactly kLimbs.
 */
#include "minigames/doctor/left_right_manager.h"

void LeftRight_Manager::bind(zb::Binder<LeftRight_Manager>& b) {
    b.field("score", &LeftRight_Manager::score);
    b.field("soundfx", &LeftRight_Manager::soundfx);
    b.op("CheckScore", &LeftRight_Manager::CheckScore);
}

void LeftRight_Manager::CheckScore() {
    ++score;
    feedback().point();
    if (auto* s = soundfx.get()) s->play();
    if (score == kLimbs) feedback().win(0, "UserCompletedAMiniGame");
}
