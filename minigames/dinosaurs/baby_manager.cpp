/*
 * Turns each correct drop into one point of the shared dinosaur scoring.
 */
#include "minigames/dinosaurs/baby_manager.h"

BabyManager::BabyManager() : DinoScoringGame(kRules) {}

void BabyManager::bind(zb::Binder<BabyManager>& b) {
    b.inherit<DinoScoringGame>();
    b.op("CorrectMatch", &BabyManager::CorrectMatch);
}

void BabyManager::CorrectMatch(zb::Object*) { scorePoint(); }
