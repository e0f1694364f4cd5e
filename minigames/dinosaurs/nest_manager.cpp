/*
 * Gives each egg dropped one shared scoring step: the first nine are praised at once, the tenth
 * asks for the win after 0.8 seconds.
 */
#include "minigames/dinosaurs/nest_manager.h"

Nest_Manager::Nest_Manager() : DinoScoringGame(kRules) {}

void Nest_Manager::bind(zb::Binder<Nest_Manager>& b) {
    b.inherit<DinoScoringGame>();
    b.op("CorrectMatch", &Nest_Manager::CorrectMatch);
}

void Nest_Manager::CorrectMatch() { scorePoint(); }
