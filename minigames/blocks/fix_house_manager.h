// Fixing the house: the child drags the roof, chimney, door, windows and flowers onto the
// house; nine parts win on the normal level, four on the easy one.
#pragma once
#include "framework/difficulty_level.h"
#include "minigames/blocks/drop_count_game.h"

class FixHouse_Manager : public DropCountGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<FixHouse_Manager>& b);
    FixHouse_Manager();

    // The target comes from levelNormal; the sound follows the chime, praise after 1 s.
    static constexpr DropCountRules kRules{0, "", true, 1.0f, 0.8f, ""};
    static constexpr int kNormalTarget = 9;
    static constexpr int kEasyTarget = 4;

    // Fields in declaration order: score, targetScore, soundfx, levelNormal.
    int targetScore = 0;  // fixed when the scene starts

    void started() override;
    int target() const override { return targetScore; }
};
