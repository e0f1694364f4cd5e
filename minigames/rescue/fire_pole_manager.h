// The fire pole: after the start button, the station's light flashes a number of times (3 to
// 10), and the child taps the answer with that number among four; a dinosaur then slides down
// the pole. On easy every flash is counted aloud.
#pragma once
#include <vector>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"

class FirePole_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<FirePole_Manager>& b);

    // Fields, in declaration order.
    int counter = 0;                                  // flashes shown so far
    int winningNumber = 0;                            // the number of flashes, drawn at start
    zb::Weak<zb::Object> lightTex;                    // the flashing light (scene)
    zb::Weak<zb::AudioSource> soundfx;                // the flash's beep, then the whistle (scene)
    zb::Weak<zb::AudioSource> narration;              // the counted numbers (scene)
    zb::Weak<zb::Button> winningButton;               // the right answer's button (scene)
    zb::Weak<zb::Object> startButton;                 // (scene)
    zb::Weak<zb::ScaleTween> startTween;              // the start button's pulse (scene)
    std::vector<int> oneToTenList;                    // numbers still free for the wrong answers
    std::vector<zb::Weak<zb::Label>> numberLabels;    // 4; label 0 is the right answer's (scene)
    std::vector<zb::Weak<zb::Object>> numberObjects;  // 4 answers, inactive at start (scene)
    std::vector<zb::Vec3> positionsList;              // working list of the answers' spots
    std::vector<zb::Vec3> newObjectPosition;          // sized in the scene to at least 4
    zb::Weak<zb::Animator> dinoSlide;                 // the dinosaur's slide (scene, disabled at start)
    // The level flag is the scene field `normal`: off, every flash is counted aloud.

    static constexpr int kFewest = 3;  // flashes: kFewest to kMost
    static constexpr int kMost = 10;
    static constexpr int kAnswers = 4;

    void started() override;
    void StartPressed();
    void CorrectAnswerPressed();
    void WrongAnswerPressed();
    // One flash: the light on, its beep (and its number on easy); then off and the next, or
    // the answers once the last flash is shown.
    void NoseFlash();
    void FlashOff();
    void ActivateUserButtons();
    // The four answers trade places at random.
    void RandomizeObjectPositions();

private:
};
