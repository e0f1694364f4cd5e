// What time is it: a clock shows a time and the child taps the button that says it.
#pragma once
#include <string>
#include <vector>

#include "framework/spoken_choices.h"
#include "platform/audio/audio_source.h"

#include "minigames/fairground/fairground_game.h"
#include "platform/core/handle.h"

class WhatTime_Manager : public FairgroundGame {
public:
    static void bind(zb::Binder<WhatTime_Manager>& b);

    zb::Weak<zb::Object> uiroot;  // parent of the clock (scene)
    // After the question each answer of the clock ("answer_<hour>") is read out once.
    zb::Weak<zb::AudioSource> question;   // the spoken question (scene)
    zb::Weak<zb::AudioSource> narration;  // reads the answers (scene)

    static constexpr int kClocks = 11;  // "Games/Clocks/Clock_1" .. Clock_11

    void started() override;
    // The right answer: the reading of the answers ends.
    void Answered();

private:
    std::vector<SpokenChoice> choices_;
};

// In each clock template: the time it shows and its answer buttons' handlers.
class Clock_buttonSelection : public zb::Component {
public:
    static void bind(zb::Binder<Clock_buttonSelection>& b);

    std::string winningNumber;  // the time's voice line suffix (template)

    static constexpr float kWinDelay = 1.0f;

    void CorrectAnswer();
    void WrongAnswer();
};
