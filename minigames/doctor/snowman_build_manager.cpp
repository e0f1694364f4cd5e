/*
 * Celebrates each placed part with fireworks, a chime and a point; the one that brings score to
 * kParts also calls win, with kWinDelay.
 */
#include "minigames/doctor/snowman_build_manager.h"

void SnowmanBuild_Manager::bind(zb::Binder<SnowmanBuild_Manager>& b) {
    b.field("soundfx", &SnowmanBuild_Manager::soundfx);
    b.field("score", &SnowmanBuild_Manager::score);
    b.op("CheckScore", &SnowmanBuild_Manager::CheckScore);
}

void SnowmanBuild_Manager::CheckScore() {
    ++score;
    if (auto* s = soundfx.get()) s->play();
    feedback().fireworks();
    feedback().chime();
    feedback().point();
    if (score == kParts) feedback().win(kWinDelay);
}
