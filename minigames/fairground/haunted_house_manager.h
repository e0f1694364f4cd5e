// The haunted house: after the start button a light in the house flashes three to ten times,
// each flash counted aloud; then the child taps the number of flashes among four.
#pragma once
#include <vector>

#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"

class HauntedHouse_Manager : public FairgroundGame {
public:
    static void bind(zb::Binder<HauntedHouse_Manager>& b);

    int counter = 0;                                  // flashes shown so far
    int winningNumber = 0;                            // the number to count
    zb::Weak<zb::Object> lightTex;                    // the light that flashes (scene)
    zb::Weak<zb::AudioSource> soundfx;                // its clip plays at each flash (scene)
    zb::Weak<zb::AudioSource> narration;              // number lines (scene)
    zb::Weak<zb::Object> startButton;                 // start and count again (scene)
    zb::Weak<zb::ScaleTween> startTween;              // the start button's pulse (scene)
    std::vector<int> oneToTenList;                    // numbers still free for the labels
    std::vector<zb::Weak<zb::Label>> numberLabels;    // label 0 carries the answer (scene)
    std::vector<zb::Weak<zb::Object>> numberObjects;  // the answer buttons, hidden at first (scene)
    std::vector<zb::Vec3> positionsList;              // answer places not yet handed out
    std::vector<zb::Vec3> newObjectPosition;          // the shuffled places (scene-sized)

    static constexpr int kFewest = 3, kMost = 10;
    static constexpr float kFirstFlash = 0.5f;
    static constexpr float kLightOn = 1.0f;  // a flash, and the wait before the answers
    static constexpr float kFlashPeriod = 2.0f;
    static constexpr float kWinDelay = 0.5f;

    void started() override;
    void StartPressed();
    void CorrectAnswerPressed();
    void WrongAnswerPressed();
    void RandomizeObjectPositions();
    void NoseFlash();
    void FlashOff();
    void ActivateUserButtons();
};
