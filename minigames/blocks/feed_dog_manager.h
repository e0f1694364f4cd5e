// Feeding the dog: every piece of food dropped on the dog counts; nine win. Tapping one of the
// dog's four coloured balls starts its bounce.
#pragma once
#include "minigames/blocks/drop_count_game.h"
#include "platform/ui/animator.h"

class FeedDog_Manager : public DropCountGame {
public:
    static void bind(zb::Binder<FeedDog_Manager>& b);
    FeedDog_Manager();

    static constexpr DropCountRules kRules{9, "", false, 0, 0.6f, ""};

    // After soundfx and score, in declaration order: the balls' animators (scene, disabled at start).
    zb::Weak<zb::Animator> red;
    zb::Weak<zb::Animator> blue;
    zb::Weak<zb::Animator> green;
    zb::Weak<zb::Animator> yellow;

    // Bound in the scene: each enables the animator of its colour (nothing when it is missing).
    void PlayRed();
    void PlayGreen();
    void PlayBlue();
    void PlayYellow();
};
