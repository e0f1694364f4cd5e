/*
 * Adds its score to the fields and operations bound by OrderingGame.
 */
#include "minigames/doctor/least_full_manager.h"

void LeastFull_Manager::bind(zb::Binder<LeastFull_Manager>& b) {
    b.inherit<OrderingGame>();
    b.field("score", &LeastFull_Manager::score);
}
