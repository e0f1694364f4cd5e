// The police cages: the child drags each runaway dinosaur into the cage of its colour. Every
// pick-up makes a cry, three in turn; every dinosaur caught is told by its colour.
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "minigames/rescue/rescue_feedback.h"
#include "platform/audio/audio_source.h"

class Cages_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<Cages_Manager>& b);

    // Fields, in declaration order.
    int score = 0;
    int targetScore = 0;                  // fixed when the scene starts
    zb::Weak<zb::AudioSource> soundfx;    // the cries (scene)
    zb::Weak<zb::AudioSource> narration;  // the colour caught (scene)
    std::string currentColor;             // id of the item picked up last
    int ranNum = 1;                       // the cry that comes next: 1, 2 or 3

    static constexpr int kNormalTarget = 8;
    static constexpr int kEasyTarget = 6;
    static constexpr RescueTiming kTiming{1.0f, 0.5f};

    void started() override;
    void CorrectMatch();
    // Remembers the colour and cries the next of the three cries.
    void AudioWhenDragged(const std::string& id);
};
