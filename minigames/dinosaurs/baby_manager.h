// The baby dinosaurs: each baby is dragged to its mother; five babies home win.
#pragma once
#include "minigames/dinosaurs/dino_scoring.h"

class BabyManager : public DinoScoringGame {
public:
    static void bind(zb::Binder<BabyManager>& b);
    BabyManager();

    static constexpr DinoScoreRules kRules{5, 0.0f, 0.6f};

    // One call per correct drop; the message carries the item's object, which the count does not need.
    void CorrectMatch(zb::Object*);
};
