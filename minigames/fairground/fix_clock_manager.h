// Fix the clock: the numbers have fallen off the clock face and the child drags each back to
// its place; every number is said when picked up. Twelve win, or six on the easy level.
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

class FixClock_Manager : public FairgroundGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<FixClock_Manager>& b);

    zb::Weak<zb::AudioSource> narration;  // number lines (scene)
    int score = 0;
    int winningNumber = 0;  // fixed when the scene starts

    static constexpr int kNormalTarget = 12;
    static constexpr int kEasyTarget = 6;
    static constexpr float kWinDelay = 0.5f;

    void started() override;
    void CorrectMatch(const std::string& id);
    void AudioWhenDragged(const std::string& id);
};
