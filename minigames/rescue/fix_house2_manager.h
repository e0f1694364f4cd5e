// Fixing the house after the fire: the child drags each part onto its place on the house.
// Nine parts win (five on easy); each placed part is praised a second later.
#pragma once
#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "minigames/rescue/rescue_feedback.h"
#include "platform/audio/audio_source.h"

class FixHouse2_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<FixHouse2_Manager>& b);

    // Fields, in declaration order.
    int score = 0;
    int targetScore = 0;                // fixed when the scene starts
    zb::Weak<zb::AudioSource> soundfx;  // the hammer of a part put in place (scene)

    static constexpr int kNormalTarget = 9;
    static constexpr int kEasyTarget = 5;
    static constexpr RescueTiming kTiming{1.0f, 1.1f};

    void started() override;
    void CorrectMatch();
};
