// Putting the animals together: the child drops the cow's and the dog's head and body on their
// places; each animal calls out once when its second part is placed, and four parts win at once.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

class FixAnimals : public MiniGame {
public:
    static void bind(zb::Binder<FixAnimals>& b);

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> soundfx;  // animal calls, and the knock of HitSound (scene)
    int score = 0;
    bool cowBody = false;  // part placed (the body flag is cleared once the cow called)
    bool cowHead = false;
    bool dogBody = false;
    bool dogHead = false;

    static constexpr int kTarget = 4;
    static constexpr float kPraiseDelay = 0.5f;

    // The items send their id: "dhead", "dbody", "chead" or "cbody"; other ids count only.
    void CorrectMatch(const std::string& id);
    // Bound in the scene: plays soundfx's own clip.
    void HitSound();
};
