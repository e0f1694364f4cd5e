// The dinosaur shapes: each shape is dragged into its hole on the dinosaur; five shapes win.
#pragma once
#include "minigames/dinosaurs/dino_scoring.h"

class DinoShapes_Maanger : public DinoScoringGame {
public:
    static void bind(zb::Binder<DinoShapes_Maanger>& b);
    DinoShapes_Maanger();

    static constexpr DinoScoreRules kRules{5, 0.0f, 0.8f};

    // One call per correct drop.
    void CorrectMatch();
};
