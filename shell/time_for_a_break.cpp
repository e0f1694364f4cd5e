/*
 * Notes at the start whether a break is due and stops the music, then each step checks whether
 * that break has ended. The scene leaves by itself or through the gate, and both ways meet in one
 * helper that starts the music again before asking for the main menu.
 */
#include "shell/time_for_a_break.h"

#include "framework/shared_feedback.h"
#include "platform/core/engine.h"
#include "shell/grown_up_gate.h"
#include "shell/play_recorder.h"

void TimeForABreak::bind(zb::Binder<TimeForABreak>& b) { b.op("GrownUpPressed", &TimeForABreak::GrownUpPressed); }

void TimeForABreak::started() {
    auto* record = PlayRecorder::Instance();
    breakWasDue_ = record && record->breakDue();
    // The goodbye is quiet but for its own words.
    if (auto* shared = SharedFeedback::instance())
        if (auto* m = shared->music.get()) m->stop();
}

void TimeForABreak::step(float) {
    auto* record = PlayRecorder::Instance();
    // The last check keeps a change already asked for from being requested again.
    if (!breakWasDue_ || !record || record->breakDue() || engine().sceneChangeRequested()) return;
    engine().log().info("goodbye: the break is over");
    backToPlay();
}

void TimeForABreak::GrownUpPressed() {
    // The gate answers later, when this scene may be gone, so the callback holds a weak handle and
    // tests it.
    zb::Weak<TimeForABreak> self(this);
    GrownUpGate::ask(
        engine(),
        [self] {
            TimeForABreak* t = self.get();
            if (!t) return;
            if (auto* record = PlayRecorder::Instance()) record->openPlayAgain();
            t->backToPlay();
        },
        kGuards);
}

void TimeForABreak::backToPlay() {
    if (auto* shared = SharedFeedback::instance()) shared->MusicStart();
    engine().requestScene("MainMenu");
}
