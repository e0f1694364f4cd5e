// Breaking blocks of one colour: the sign and the voice name a colour, and only the blocks of
// that colour break (three taps each); a tap on another colour is a try-again. Three win.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/label.h"

class BreakByColor_Manager : public MiniGame {
public:
    static void bind(zb::Binder<BreakByColor_Manager>& b);

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> soundfx;    // the hit of every tap (scene)
    zb::Weak<zb::AudioSource> narration;  // the instruction (scene)
    int score = 0;
    std::string winningColour;        // drawn when the scene starts
    zb::Weak<zb::Label> gameMessage;  // shows the instruction (scene)

    static constexpr int kTarget = 3;
    static constexpr float kPraiseDelay = 0.5f;

    void started() override;
    // A block broke; counts only when id is the winning colour.
    void ScoredAPoint(const std::string& id);
    // Speaks the instruction "Lines/UserMessages/14_" + the colour.
    void PlayGameMessage();
    // Plays soundfx (nothing calls it).
    void HitSound();
};
