// The firemen's helmets: the child drags each helmet onto the fireman of its colour. Five
// helmets win (four on easy); the game has no sound of its own.
#pragma once
#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "minigames/rescue/rescue_feedback.h"

class FiremenHelmet_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<FiremenHelmet_Manager>& b);

    // Fields, in declaration order.
    int score = 0;
    int winningNumber = 0;  // fixed when the scene starts

    static constexpr int kNormalTarget = 5;
    static constexpr int kEasyTarget = 4;
    static constexpr RescueTiming kTiming{0.0f, 0.6f};

    void started() override;
    void CorrectMatch();
};
