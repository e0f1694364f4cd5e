// Knock the ducks: ducks of three colours bob along the shooting gallery; the game names one
// colour and the child taps the ducks of that colour to knock them down (five red or yellow,
// four green).
#pragma once
#include <string>

#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/animator.h"
#include "platform/ui/label.h"

class KnockDuck_Manager : public FairgroundGame {
public:
    static void bind(zb::Binder<KnockDuck_Manager>& b);

    std::string winningColour;
    int winningScore = 0;
    int score = 0;
    zb::Weak<zb::Label> gameMessages;       // the request in words (scene)
    zb::Weak<zb::AudioSource> soundfx;      // the knock (scene)
    zb::Weak<zb::AudioSource> userMessage;  // the spoken request (scene)
    bool gamewin = false;                   // taps are ignored once set

    static constexpr float kChimeDelay = 0.5f;
    static constexpr float kDelay = 0.8f;  // praise and win

    void started() override;
    void CheckScore();
};

// One per duck: its colour, and its button's handler.
class KnockDuck_Tapped : public zb::Component {
public:
    static void bind(zb::Binder<KnockDuck_Tapped>& b);

    std::string myColour;  // (scene)

    void DuckTapped();
};

// Starts each duck's bobbing after a delay of its own, so the ducks do not move in step.
class Duck_Delay : public zb::Component {
public:
    static void bind(zb::Binder<Duck_Delay>& b);

    float randomTime = 0;
    bool startingPositionSet = false;

    static constexpr float kPoseTime = 0.1f;  // moving into the starting pose
    static constexpr float kShortest = 0.1f, kLongest = 2.0f;

    void started() override;
    zb::Routine WaitForRandomTime();
    void StartAnimation();
    void StopAnimation();

private:
    zb::Animator* animator() const;
};
