// The nest: the child drags the eggs into the nest; ten eggs in the nest win.
#pragma once
#include "minigames/dinosaurs/dino_scoring.h"

class Nest_Manager : public DinoScoringGame {
public:
    static void bind(zb::Binder<Nest_Manager>& b);
    Nest_Manager();

    static constexpr DinoScoreRules kRules{10, 0.0f, 0.8f};

    // One call per correct drop.
    void CorrectMatch();
};
