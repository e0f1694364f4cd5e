// The dinosaur hospital: the child brings each patient what its bubble asks for.
// Seven patients win (six on easy); each one helped is praised a second later.
#pragma once
#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "minigames/rescue/rescue_feedback.h"
#include "platform/audio/audio_source.h"

class HospitalDino : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<HospitalDino>& b);

    // Fields, in declaration order.
    int score = 0;
    int targetScore = 0;                // fixed when the scene starts
    zb::Weak<zb::AudioSource> soundfx;  // the chime of a patient helped (scene)

    static constexpr int kNormalTarget = 7;
    static constexpr int kEasyTarget = 6;
    static constexpr RescueTiming kTiming{1.0f, 0.5f};

    void started() override;
    void CorrectMatch();
};
