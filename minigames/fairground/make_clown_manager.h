// Make the clown: the child drags eight shape parts onto the clown's face; each known shape is
// named. With the eighth the clown comes alive, spins and laughs.
#pragma once
#include <string>
#include <vector>

#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/picture.h"
#include "platform/ui/tweens.h"

class MakeClown_Manager : public FairgroundGame {
public:
    static void bind(zb::Binder<MakeClown_Manager>& b);

    int score = 0;
    zb::Weak<zb::AudioSource> soundfx;            // its own clip is the laugh (scene)
    zb::Weak<zb::AudioSource> shapeAudio;         // shape names (scene)
    zb::Weak<zb::Picture> clown;                  // (scene)
    zb::Weak<zb::RotationTween> clownTween;       // (scene)
    std::vector<zb::Weak<zb::Object>> faceParts;  // the placed parts (scene)

    static constexpr int kTarget = 8;
    static constexpr float kDelay = 1.0f;  // praise and win
    static constexpr float kLaughDelay = 0.25f;

    void CorrectMatch(const std::string& id);
    void PlayLaugh();
};
