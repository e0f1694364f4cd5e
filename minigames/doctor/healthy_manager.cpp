/*
 * Counts foods from both drag classes alike; the point and the win come together, once, when score
 * equals kFoods.
 */
#include "minigames/doctor/healthy_manager.h"

void Healthy_Manager::bind(zb::Binder<Healthy_Manager>& b) {
    b.field("soundfx", &Healthy_Manager::soundfx);
    b.field("score", &Healthy_Manager::score);
    b.op("CheckScore", &Healthy_Manager::CheckScore);
}

void Healthy_Manager::CheckScore() {
    if (auto* s = soundfx.get()) s->play();
    ++score;
    if (score != kFoods) return;
    feedback().point();
    feedback().win(0, "UserCompletedAMiniGame");
}
