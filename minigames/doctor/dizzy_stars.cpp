/*
 * Counts tapped stars up to a random goal, then shows the patient well and wins. The numbered star
 * ops lead to TapStar, which destroys the star and leaves the point, the sound and the test for
 * the end to CheckScore. Once score reaches winningNumber, both methods return without effect.
 */
#include "minigames/doctor/dizzy_stars.h"

namespace {

constexpr CountingTask kTask{"Lines/UserMessages/Count/DizzyStars_1", "Lines/UserMessages/Count/DizzyStars_2"};

}  // namespace

void DizzyStars::bind(zb::Binder<DizzyStars>& b) {
    b.field("winningNumber", &DizzyStars::winningNumber);
    b.field("gameMessage", &DizzyStars::gameMessage);
    b.field("stars", &DizzyStars::stars);
    b.field("score", &DizzyStars::score);
    b.field("soundfx", &DizzyStars::soundfx);
    b.op("Star_1", &DizzyStars::Star_1);
    b.op("Star_2", &DizzyStars::Star_2);
    b.op("Star_3", &DizzyStars::Star_3);
    b.op("Star_4", &DizzyStars::Star_4);
    b.op("Star_5", &DizzyStars::Star_5);
    b.op("Star_6", &DizzyStars::Star_6);
    b.op("Star_7", &DizzyStars::Star_7);
    b.field("narration", &DizzyStars::narration);
    b.field("patient", &DizzyStars::patient);
    b.op("CheckScore", &DizzyStars::CheckScore);
    b.op("PlayUserMessage", &DizzyStars::PlayUserMessage);
}

void DizzyStars::started() {
    winningNumber = engine().random().range(kFewest, kMost + 1);
    if (auto* l = gameMessage.get()) l->setText("Help the dizzy patient TAP " + std::to_string(winningNumber) + " STARS");
    PlayUserMessage();
}

void DizzyStars::PlayUserMessage() {
    // Cancels a task still being spoken, so that a repeat press does not run two narrations at
    // once.
    stopRoutines();
    feedback().asking(std::to_string(winningNumber));
    startRoutine(sayCountingTask(narration, kTask, winningNumber));
}

void DizzyStars::TapStar(size_t index) {
    // A star counts once: the tap that destroys it is its last.
    zb::Object* star = index < stars.size() ? stars[index].get() : nullptr;
    if (!star || score >= winningNumber) return;  // after the win the stars stay
    star->destroy();
    CheckScore();
}

void DizzyStars::CheckScore() {
    // CheckScore is also bound as an op and can be reached without TapStar, so it needs its own
    // guard.
    if (score >= winningNumber) return;
    feedback().point();
    if (auto* s = soundfx.get()) s->play();
    ++score;
    // With 3 asked for, the third star takes score from 2 to 3 and ends the game here; a fourth
    // tap is turned away before its star is destroyed.
    if (score == winningNumber) {
        if (auto* p = patient.get()) p->setTexture(kWell);
        feedback().win(0, "UserCompletedAMiniGame");
    }
}
