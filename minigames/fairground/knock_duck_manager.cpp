/*
 * Asks for one colour of duck and counts the ducks knocked. KnockDuck_Tapped compares its own
 * colour with the manager's winningColour and calls CheckScore on a match; gamewin, set by the
 * last duck needed, makes it ignore later taps. Duck_Delay takes no part in the scoring: it lets
 * the animator run briefly into a pose, stops it and starts it again after a random wait.
 */
#include "minigames/fairground/knock_duck_manager.h"

#include "framework/colour_mark.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace {

struct DuckRequest {
    const char* colour;
    int score;
    const char* message;
    const char* line;
};

// The colour must be spelled as in the ducks' myColour, because the two are compared as strings.
// The score is the number of knocks that wins, so the scene needs at least that many ducks of the
// colour.
const DuckRequest kRequests[] = {
    {"red", 5, "Tap To Knock the RED Ducks!", "Lines/UserMessages/5_2_RedDucks"},
    {"yellow", 5, "Tap To Knock the YELLOW Ducks!", "Lines/UserMessages/5_3_YellowDucks"},
    {"green", 4, "Tap To Knock the GREEN Ducks!", "Lines/UserMessages/5_1_GreenDucks"},
};

}  // namespace

void KnockDuck_Manager::bind(zb::Binder<KnockDuck_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("winningColour", &KnockDuck_Manager::winningColour);
    b.field("winningScore", &KnockDuck_Manager::winningScore);
    b.field("score", &KnockDuck_Manager::score);
    b.field("gameMessages", &KnockDuck_Manager::gameMessages);
    b.field("soundfx", &KnockDuck_Manager::soundfx);
    b.field("userMessage", &KnockDuck_Manager::userMessage);
    b.field("gamewin", &KnockDuck_Manager::gamewin);
    b.op("CheckScore", &KnockDuck_Manager::CheckScore);
}

void KnockDuck_Manager::started() {
    const DuckRequest& r = kRequests[engine().random().range(0, 3)];
    winningColour = r.colour;
    feedback().asking(winningColour);
    winningScore = r.score;
    if (auto* l = gameMessages.get()) {
        l->setText(r.message);
        ColourMark::show(*l->object(), winningColour);  // the asked colour's mark beside the words
    }
    playLine(userMessage, r.line);
}

void KnockDuck_Manager::CheckScore() {
    ++score;
    feedback().fireworks();
    if (auto* s = soundfx.get()) s->play();
    feedback().chime(kChimeDelay);
    // Equality is enough because DuckTapped drops taps once gamewin is set; afterScore and won are
    // not used in this game.
    if (score != winningScore) {
        feedback().point(kDelay);
        return;
    }
    feedback().win(kDelay);
    gamewin = true;
}

void KnockDuck_Tapped::bind(zb::Binder<KnockDuck_Tapped>& b) {
    b.field("myColour", &KnockDuck_Tapped::myColour);
    b.op("DuckTapped", &KnockDuck_Tapped::DuckTapped);
}

void KnockDuck_Tapped::DuckTapped() {
    auto* m = MiniGame::manager<KnockDuck_Manager>(engine());
    if (!m || m->gamewin) return;
    if (myColour != m->winningColour) {
        m->hint().answerIs(&KnockDuck_Tapped::myColour, [m] { return m->winningColour; });
        m->feedback().wrong();
        return;
    }
    m->CheckScore();
    object()->destroy();
}

void Duck_Delay::bind(zb::Binder<Duck_Delay>& b) {
    b.field("randomTime", &Duck_Delay::randomTime);
    b.field("startingPositionSet", &Duck_Delay::startingPositionSet);
    b.op("StartAnimation", &Duck_Delay::StartAnimation);
    b.op("StopAnimation", &Duck_Delay::StopAnimation);
}

zb::Animator* Duck_Delay::animator() const { return object()->get<zb::Animator>(); }

void Duck_Delay::started() {
    randomTime = engine().random().range(kShortest, kLongest);
    if (auto* a = animator()) a->setEnabled(true);
    startRoutine(WaitForRandomTime());
}

// Goes through twice. With a randomTime of 1.3, the first run waits 0.1 s while the animator
// plays, then StopAnimation halts it and starts the second run, which waits 1.3 s; the bobbing
// begins about 1.4 s after the start.
zb::Routine Duck_Delay::WaitForRandomTime() {
    if (!startingPositionSet) {
        co_await zb::waitSeconds(kPoseTime);
        // Set before StopAnimation, because the run started there would otherwise take this branch
        // again and never reach StartAnimation.
        startingPositionSet = true;
        StopAnimation();  // stops this routine and starts the next one
        co_return;
    }
    co_await zb::waitSeconds(randomTime);
    StartAnimation();
}

void Duck_Delay::StartAnimation() {
    if (auto* a = animator()) a->setEnabled(true);
}

void Duck_Delay::StopAnimation() {
    if (auto* a = animator()) a->setEnabled(false);
    // Comes before startRoutine, or the new run would be stopped as well. It also keeps repeated
    // calls from leaving several waits pending.
    stopRoutines();
    startRoutine(WaitForRandomTime());
}
