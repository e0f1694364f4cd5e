/*
 * Plays the sound and gives a point for each tool placed; the one that brings score to kTools also
 * wins.
 */
#include "minigames/doctor/medic_kit_manager.h"

void MedicKit_Manager::bind(zb::Binder<MedicKit_Manager>& b) {
    b.field("soundfx", &MedicKit_Manager::soundfx);
    b.field("score", &MedicKit_Manager::score);
    b.op("CheckScore", &MedicKit_Manager::CheckScore);
}

void MedicKit_Manager::CheckScore() {
    if (auto* s = soundfx.get()) s->play();
    ++score;
    feedback().point();
    if (score == kTools) feedback().win(0, "UserCompletedAMiniGame");
}
