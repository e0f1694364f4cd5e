// The fire station's tool wall: the child drags each tool onto its outline.
// Six tools win (four on easy); each placed tool is praised a second later.
#pragma once
#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "minigames/rescue/rescue_feedback.h"
#include "platform/audio/audio_source.h"

class ToolsMatch_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<ToolsMatch_Manager>& b);

    // Fields, in declaration order.
    int score = 0;
    int targetScore = 0;                // fixed when the scene starts
    zb::Weak<zb::AudioSource> soundfx;  // a tool hung back on the wall (scene)

    static constexpr int kNormalTarget = 6;
    static constexpr int kEasyTarget = 4;
    static constexpr RescueTiming kTiming{1.0f, 0.5f};

    void started() override;
    void CorrectMatch();
};
