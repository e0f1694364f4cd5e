// The pirate ship: shapes go into their outlines on the ship, each shape named when it is
// picked up. Nine win (six with the level flag off).
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

class ShipShapes_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<ShipShapes_Manager>& b);

    // Fields, in declaration order.
    int score = 0;
    zb::Weak<zb::AudioSource> narration;  // shape words on pick-up (scene)
    zb::Weak<zb::AudioSource> soundfx;    // click of a shape going in (scene)
    int winningNumber = 0;                // fixed when the scene starts

    static constexpr int kNormalTarget = 9;
    static constexpr int kEasyTarget = 6;
    static constexpr float kWinDelay = 0.6f;

    void started() override;
    void CorrectMatch();
    void AudioWhenDragged(const std::string& id);
};
