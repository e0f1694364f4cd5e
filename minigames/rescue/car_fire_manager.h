// The car fires: six cars burn, and the child drags the water of each car's colour onto it.
// The fire goes out, the engine starts with a honk and the car drives away. Six cars win
// (three on easy); the win waits three seconds so the last car can drive off.
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/animator.h"

class CarFire_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<CarFire_Manager>& b);

    // Fields, in declaration order: each colour's fire and its car's drive (disabled at start).
    zb::Weak<zb::Object> redFire;
    zb::Weak<zb::Animator> redCarAnimator;
    zb::Weak<zb::Object> blueFire;
    zb::Weak<zb::Animator> blueCarAnimator;
    zb::Weak<zb::Object> greenFire;
    zb::Weak<zb::Animator> greenCarAnimator;
    zb::Weak<zb::Object> yellowFire;
    zb::Weak<zb::Animator> yellowCarAnimator;
    zb::Weak<zb::Object> pinkFire;
    zb::Weak<zb::Animator> pinkCarAnimator;
    zb::Weak<zb::Object> purpleFire;
    zb::Weak<zb::Animator> purpleCarAnimator;
    zb::Weak<zb::AudioSource> narration;    // the colour names (scene)
    zb::Weak<zb::AudioSource> soundfx;      // the water's hiss (scene)
    zb::Weak<zb::AudioSource> EngineSound;  // the cars' engines (scene)
    int score = 0;
    int winningNumber = 0;  // fixed when the scene starts

    static constexpr int kNormalTarget = 6;
    static constexpr int kEasyTarget = 3;
    static constexpr float kWinDelay = 3.0f;

    void started() override;
    void CorrectMatch(const std::string& id);
    void AudioWhenDragged(const std::string& id);
    // The engine starting with a honk, as a car begins to drive.
    void EngineSounds();

private:
    // Puts out the fire of a colour and lets its car drive; other ids change nothing.
    void driveAway(const std::string& id);
};
