/*
 * Shows a random clock and reads its possible answers aloud until the child taps the right one.
 * started() creates the clock, collects its answer children into choices_ and starts the reading
 * routine. The buttons report to Clock_buttonSelection on the clock, which finds the manager by
 * the GameController tag, has it end the reading through Answered(), and then speaks the time and
 * reports the win.
 */
#include "minigames/fairground/what_time_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

void WhatTime_Manager::bind(zb::Binder<WhatTime_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("uiroot", &WhatTime_Manager::uiroot);
    b.field("question", &WhatTime_Manager::question);
    b.field("narration", &WhatTime_Manager::narration);
}

void WhatTime_Manager::started() {
    hint().answerButton("CorrectAnswer");
    int n = engine().random().range(1, kClocks + 1);
    if (!uiroot) {
        engine().log().error("WhatTime_Manager: no uiroot for the clock");
        return;
    }
    zb::Object* clock = engine().instantiateUnder("Games/Clocks/Clock_" + std::to_string(n), uiroot.get());
    if (!clock) return;
    if (auto* hour = clock->getInChildren<Clock_buttonSelection>()) feedback().asking(hour->winningNumber);
    const std::string prefix = "answer_";
    // rfind with position 0 tests for a leading prefix: a child named "answer_3" gives the clip
    // "Lines/times/time_3", and children with other names are passed over.
    for (const auto& child : clock->children())
        if (child->name().rfind(prefix, 0) == 0)
            choices_.push_back({child.get(), "Lines/times/time_" + child->name().substr(prefix.size())});
    startRoutine(sayChoices(question, narration, choices_));
}

void WhatTime_Manager::Answered() {
    // The routine is stopped before the choices are put to rest, so that it cannot go on to
    // another answer afterwards.
    stopRoutines();
    restChoices(choices_);
}

void Clock_buttonSelection::bind(zb::Binder<Clock_buttonSelection>& b) {
    b.field("winningNumber", &Clock_buttonSelection::winningNumber);
    b.op("CorrectAnswer", &Clock_buttonSelection::CorrectAnswer);
    b.op("WrongAnswer", &Clock_buttonSelection::WrongAnswer);
}

void Clock_buttonSelection::CorrectAnswer() {
    if (Feedback(*this).won()) return;
    if (Hint* h = Hint::in(engine())) h->solved();
    zb::Object* gc = engine().findTagged("GameController");
    // The reading ends before the time is spoken, so the two voices do not overlap. A missing
    // tagged object leaves both pointers null; that is logged and the win still follows.
    if (auto* m = gc ? gc->get<WhatTime_Manager>() : nullptr) m->Answered();
    if (auto* voice = gc ? gc->get<zb::AudioSource>() : nullptr) voice->playOver("Lines/times/time_" + winningNumber);
    else engine().log().warn("Clock_buttonSelection: no audio source on the object tagged \"GameController\"");
    Feedback(*this).right();
    Feedback(*this).win(kWinDelay);
}

void Clock_buttonSelection::WrongAnswer() { Feedback(*this).wrong(); }
