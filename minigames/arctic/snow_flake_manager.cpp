/*
 * Asks for a random number of snowflakes and counts the pops up to it. A flake's button asks the
 * manager whether the number is reached, then reports to CheckScore, which speaks the running
 * count and schedules the win on the last flake.
 */
#include "minigames/arctic/snow_flake_manager.h"

#include <string>

#include "platform/core/object.h"

namespace {

constexpr CountingTask kTask{"Lines/UserMessages/Count/SnowFlake_1", "Lines/UserMessages/Count/SnowFlake_2"};

}  // namespace

void SnowFlake_Manager::bind(zb::Binder<SnowFlake_Manager>& b) {
    b.field("winningNumber", &SnowFlake_Manager::winningNumber);
    b.field("gameMessage", &SnowFlake_Manager::gameMessage);
    b.field("soundfx", &SnowFlake_Manager::soundfx);
    b.field("narration", &SnowFlake_Manager::narration);
    b.field("score", &SnowFlake_Manager::score);
    b.op("CheckScore", &SnowFlake_Manager::CheckScore);
    b.op("PlayUserMessage", &SnowFlake_Manager::PlayUserMessage);
    b.op("EndGame", &SnowFlake_Manager::EndGame);
}

void SnowFlake_Manager::started() {
    winningNumber = engine().random().range(kFewest, kMost + 1);
    if (auto* l = gameMessage.get()) l->setText("Pop " + std::to_string(winningNumber) + " SNOW Flakes!");
    PlayUserMessage();
}

void SnowFlake_Manager::PlayUserMessage() {
    // Ends a message still being spoken, so two presses do not talk over each other.
    stopRoutines();
    feedback().asking(std::to_string(winningNumber));
    startRoutine(sayCountingTask(narration, kTask, winningNumber));
}

void SnowFlake_Manager::CheckScore() {
    // Keeps score from passing winningNumber, so the equality below holds for one pop only. Asked
    // for 3, the third pop says 3, is praised after 0.5 seconds and ends the game after 1.
    if (score >= winningNumber) return;
    ++score;
    if (auto* s = soundfx.get()) s->play();
    playOver(narration, "Lines/Numbers/" + std::to_string(score));
    if (score != winningNumber) return;
    feedback().point(kPraiseDelay);
    callLater("EndGame", kWinDelay);
}

void SnowFlake_Manager::EndGame() { feedback().win(0, "WinDance"); }

void DestroySnowFlake::bind(zb::Binder<DestroySnowFlake>& b) {
    b.op("SnowFlake_Pressed", &DestroySnowFlake::SnowFlake_Pressed);
}

void DestroySnowFlake::SnowFlake_Pressed() {
    auto* m = MiniGame::manager<SnowFlake_Manager>(engine());
    if (m && m->full()) return;  // not counted: the flake stays
    Feedback(*this).right();
    // Without a manager the flake still pops, but nothing is counted.
    if (m) m->CheckScore();
    object()->destroy();
}
