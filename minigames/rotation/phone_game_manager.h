// The toy phone: the display asks for a number, the child presses its key. Six right keys,
// each asked once, tick off six ticks; then the phone rings and shakes and the game is won,
// the phone standing upright again once the ring is over.
#pragma once
#include <string>
#include <vector>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"

class PhoneGame_Manager : public MiniGame {
public:
    static void bind(zb::Binder<PhoneGame_Manager>& b);

    // Fields, in declaration order.
    int targetScore = 6;
    int score = 0;
    std::vector<int> numbers;                 // numbers not yet asked
    zb::Weak<zb::Label> numDisplay;           // the number asked for (scene)
    zb::Weak<zb::AudioSource> soundfx;        // key sound and ring (scene)
    zb::Weak<zb::AudioSource> narration;      // spoken numbers (scene)
    std::vector<zb::Weak<zb::Object>> ticks;  // tick marks, inactive at start, shown in order (scene)
    zb::Weak<zb::RotationTween> phoneShake;   // shakes the phone while it rings (scene)

    static constexpr float kRingSeconds = 2.7f;

    void started() override;

    void CheckForMatch(int id);
    void CheckScore();
    // Takes a random number off `numbers` as decimal text ("" and logged when none is left).
    std::string GenerateRanNum();
    void PlayNarration();
    void GameEnd();

private:
    static zb::Object* shaken(zb::RotationTween& shake);
    zb::Vec3 restRotation_;  // the phone's rotation before the ring
    std::string shown() const;
    void show(const std::string& text);
};
