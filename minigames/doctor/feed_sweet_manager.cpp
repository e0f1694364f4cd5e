/*
 * Picks how many sweets to ask for and counts the ones given until that number is reached.
 * started() sets winningNumber before the task is shown and spoken; a sweet dropped on the patient
 * then reaches CheckScore() through FeedingDrag. The same two numbers drive full(), which sends
 * further sweets back uncounted.
 */
#include "minigames/doctor/feed_sweet_manager.h"

namespace {

const char* const kYummyLines[] = {"Lines/Games/Yummy/mmm", "Lines/Games/Yummy/yummy", "Lines/Games/Yummy/yummyForThe"};
constexpr CountingTask kTask{"Lines/UserMessages/Count/FeedSweet_1", "Lines/UserMessages/Count/FeedSweet_2"};

}  // namespace

void FeedSweet_Manager::bind(zb::Binder<FeedSweet_Manager>& b) {
    b.field("winningNumber", &FeedSweet_Manager::winningNumber);
    b.field("score", &FeedSweet_Manager::score);
    b.field("gameMessage", &FeedSweet_Manager::gameMessage);
    b.field("kidTexture", &FeedSweet_Manager::kidTexture);
    b.field("jump", &FeedSweet_Manager::jump);
    b.field("soundfx", &FeedSweet_Manager::soundfx);
    b.field("scoreLabel", &FeedSweet_Manager::scoreLabel);
    b.field("narration", &FeedSweet_Manager::narration);
    b.op("CheckScore", &FeedSweet_Manager::CheckScore);
    b.op("PlayUserMessage", &FeedSweet_Manager::PlayUserMessage);
    b.op("EndGame", &FeedSweet_Manager::EndGame);
}

void FeedSweet_Manager::started() {
    // The upper bound is exclusive, so kMost + 1 lets 10 be drawn.
    winningNumber = engine().random().range(kFewest, kMost + 1);
    if (auto* l = gameMessage.get()) l->setText("FEED the patient " + std::to_string(winningNumber));
    PlayUserMessage();
}

void FeedSweet_Manager::PlayUserMessage() {
    // Ends a task still being spoken, so that a repeat doesn't talk over it.
    stopRoutines();
    feedback().asking(std::to_string(winningNumber));
    startRoutine(sayCountingTask(narration, kTask, winningNumber));
}

void FeedSweet_Manager::CheckScore() {
    // Keeps the ending from being scheduled twice: with 3 asked, the third call ends the game and
    // a fourth stops here.
    if (score >= winningNumber) return;
    ++score;
    if (auto* l = scoreLabel.get()) l->setText(std::to_string(score));
    // Draws 1 to 3, so r - 1 stays within the three yummy lines.
    int r = engine().random().range(1, 4);
    sayWord(soundfx, kYummyLines[r - 1]);
    if (score != winningNumber) return;
    if (auto* kid = kidTexture.get()) kid->setTexture("Patients/Girl_3_happy");
    playOver(soundfx, "SoundFx/Cure");
    if (auto* j = jump.get()) j->playForward();
    callLater("EndGame", kEndDelay);
}

void FeedSweet_Manager::EndGame() { feedback().win(0, "UserCompletedAMiniGame"); }
