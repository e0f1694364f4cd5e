// Breaking blocks: every block breaks in three taps and its colour is spoken when it breaks;
// five broken blocks win.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

class BreakBlock_Manager : public MiniGame {
public:
    static void bind(zb::Binder<BreakBlock_Manager>& b);

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> soundfx;    // the hit of every tap (scene)
    zb::Weak<zb::AudioSource> narration;  // colour names (scene)
    int score = 0;

    static constexpr int kTarget = 5;
    static constexpr float kDelay = 0.5f;  // before the praise, and before the win

    // A block of colour id broke.
    void ScoredAPoint(const std::string& id);
    // Plays soundfx (nothing calls it).
    void HitSound();
};
