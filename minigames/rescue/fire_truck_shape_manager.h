// The fire truck shapes: the child drags each shape onto its outline on the fire truck; the
// shape's name is spoken on pick-up. Nine shapes win (six on easy).
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "minigames/rescue/rescue_feedback.h"
#include "platform/audio/audio_source.h"

class FireTruckShape_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<FireTruckShape_Manager>& b);

    // Fields, in declaration order.
    int score = 0;
    zb::Weak<zb::AudioSource> narration;  // the shape names (scene)
    zb::Weak<zb::AudioSource> soundfx;    // the click of a shape in place (scene)
    int winningNumber = 0;                // fixed when the scene starts

    static constexpr int kNormalTarget = 9;
    static constexpr int kEasyTarget = 6;
    static constexpr RescueTiming kTiming{0.0f, 0.6f};

    void started() override;
    void CorrectMatch();
    void AudioWhenDragged(const std::string& id);
};
