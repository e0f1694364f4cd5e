// The counting manager for drop games that need nothing but a score: each "CorrectMatch"
// counts, cheers and, at the target, asks the feedback seam for the win; a picked-up item's
// id is spoken on the narration source.
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/registry.h"

class Custom_GenericGame : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<Custom_GenericGame>& b);

    // Fields, in declaration order.
    int score = 0;
    zb::Weak<zb::AudioSource> narration;
    zb::Weak<zb::AudioSource> soundfx;
    bool alphabetAudio = false;  // also say the letter "Lines/Alphabet/<id>" on pick-up
    int normalTargetScore = 0;
    int easyTargetScore = 0;
    int winningNumber = 0;  // fixed when the scene starts

    // Seconds between the last correct drop and the win request.
    static constexpr float kWinDelay = 0.6f;

    void started() override;
    void CorrectMatch();
    void AudioWhenDragged(const std::string& id);
};
