/*
 * Draws a number of sheep, asks for it on the label and by voice, and counts shorn sheep up to it.
 * The number is drawn before the text and the instruction are made, since both are built from it.
 * ScoredAPoint updates the board and sounds, then gives praise or the win.
 */
#include "minigames/blocks/sheep_shear_manager.h"

namespace {

const char* const kLine1 = "Lines/UserMessages/6_1_TapOnSheep";
const char* const kLine2 = "Lines/UserMessages/6_2_TapOnSheep";

}  // namespace

void SheepShear_Manager::bind(zb::Binder<SheepShear_Manager>& b) {
    b.field("soundfx", &SheepShear_Manager::soundfx);
    b.field("narration", &SheepShear_Manager::narration);
    b.field("winningNumber", &SheepShear_Manager::winningNumber);
    b.field("gameMessage", &SheepShear_Manager::gameMessage);
    b.field("score", &SheepShear_Manager::score);
    b.field("scoreText", &SheepShear_Manager::scoreText);
    b.op("ScoredAPoint", &SheepShear_Manager::ScoredAPoint);
    b.op("PlayUserMessage", &SheepShear_Manager::PlayUserMessage);
    b.op("HitSound", &SheepShear_Manager::HitSound);
}

void SheepShear_Manager::started() {
    // The upper bound is exclusive, so range(4, 10) draws 4 to 9.
    winningNumber = engine().random().range(kFewest, kMost + 1);
    if (auto* l = gameMessage.get()) l->setText("TAP " + std::to_string(winningNumber) + " Sheep");
    PlayUserMessage();
}

void SheepShear_Manager::PlayUserMessage() {
    stopRoutines();  // the speaker starts the instruction over instead of speaking over it
    startRoutine(UserMessage());
}

zb::Routine SheepShear_Manager::UserMessage() {
    // The three parts share one source, so each of the first two is awaited before the next sets
    // its clip; nothing follows the last, so it is just started.
    co_await sayLine(narration, kLine1);
    co_await sayLine(narration, "Lines/Numbers/" + std::to_string(winningNumber));
    if (auto* voice = narration.get()) {
        voice->setClip(kLine2);
        voice->play();
    }
}

void SheepShear_Manager::ScoredAPoint() {
    // Once the game is won, the count on the board stays as it is.
    if (feedback().won()) return;
    ++score;
    if (auto* l = scoreText.get()) l->setText(std::to_string(score));
    if (auto* fx = soundfx.get()) fx->play();
    feedback().chime();
    if (score == winningNumber) {
        feedback().win(0);
    } else {
        feedback().point(kPraiseDelay);
    }
}

void SheepShear_Manager::HitSound() {
    if (auto* fx = soundfx.get()) fx->play();
}
