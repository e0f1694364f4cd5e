// The ending most rescue drop games share: after a correct drop has been counted, the drop that
// reaches the target asks for the win dance after the game's delay, every other drop is praised
// at once or after the game's praise delay.
#pragma once
#include "framework/minigame.h"

// A game's delays after a correct drop.
struct RescueTiming {
    float praiseDelay;  // seconds before the praise; 0 praises at once
    float winDelay;     // seconds from the winning drop to the win dance
};

// The target test is for equality: drops past the target are praised again and never win twice.
inline void praiseOrWin(const MiniGame& game, int score, int target, RescueTiming timing) {
    if (score == target) {
        game.feedback().win(timing.winDelay);
        return;
    }
    if (timing.praiseDelay > 0) game.feedback().point(timing.praiseDelay);
    else game.feedback().point();
}

// The target the scene's level flag selects.
constexpr int levelTarget(bool levelNormal, int normal, int easy) { return levelNormal ? normal : easy; }
