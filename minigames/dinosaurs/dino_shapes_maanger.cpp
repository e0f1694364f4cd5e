/*
 * Gives each correct drop one shared scoring step: the first four are praised at once, the fifth
 * asks for the win after 0.8 seconds.
 */
#include "minigames/dinosaurs/dino_shapes_maanger.h"

DinoShapes_Maanger::DinoShapes_Maanger() : DinoScoringGame(kRules) {}

void DinoShapes_Maanger::bind(zb::Binder<DinoShapes_Maanger>& b) {
    b.inherit<DinoScoringGame>();
    b.op("CorrectMatch", &DinoShapes_Maanger::CorrectMatch);
}

void DinoShapes_Maanger::CorrectMatch() { scorePoint(); }
