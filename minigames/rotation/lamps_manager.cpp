/*
 * Draws how many lamps to ask for, then counts lit lamps aloud up to that number. started fixes
 * the number once and hands it to the label, the feedback and the spoken instruction; after that,
 * each CorrectMatch call moves score one step and compares it with targetScore. The instruction
 * and the counting share the one narration source.
 */
#include "minigames/rotation/lamps_manager.h"

#include "framework/counting_task.h"

namespace {

const char* const kLine1 = "Lines/UserMessages/Halloween_tap number lamps to turn them on_1";
const char* const kLine2 = "Lines/UserMessages/Halloween_tap number lamps to turn them on_2";

}  // namespace

void Lamps_Manager::bind(zb::Binder<Lamps_Manager>& b) {
    b.field("gameOver", &Lamps_Manager::gameOver);
    b.field("score", &Lamps_Manager::score);
    b.field("targetScore", &Lamps_Manager::targetScore);
    b.field("gameMessage", &Lamps_Manager::gameMessage);
    b.field("soundfx", &Lamps_Manager::soundfx);
    b.field("narration", &Lamps_Manager::narration);
    b.field("winningNumber", &Lamps_Manager::winningNumber);
    b.op("CorrectMatch", &Lamps_Manager::CorrectMatch);
    b.op("NumberNarration", &Lamps_Manager::NumberNarration);
    b.op("PlayUserMessage", &Lamps_Manager::PlayUserMessage);
}

void Lamps_Manager::started() {
    // range leaves out its upper bound, so kMost + 1 is needed to make 8 possible: range(4, 9)
    // gives 4 to 8.
    targetScore = engine().random().range(kFewest, kMost + 1);
    // Must be set before PlayUserMessage, whose routine speaks winningNumber rather than
    // targetScore.
    winningNumber = targetScore;
    feedback().asking(std::to_string(targetScore));
    if (auto* label = gameMessage.get()) label->setText("Tap " + std::to_string(targetScore) + " Lamps");
    PlayUserMessage();
}

void Lamps_Manager::PlayUserMessage() {
    auto* voice = narration.get();
    if (voice && voice->isPlaying()) return;
    startRoutine(UserMessage());
}

zb::Routine Lamps_Manager::UserMessage() { return sayCountingTask(narration, {kLine1, kLine2}, winningNumber); }

void Lamps_Manager::CorrectMatch() {
    ++score;
    feedback().fireworks();
    if (auto* s = soundfx.get()) s->play();
    feedback().chime();
    // score is already raised here, so the third lamp plays "Lines/Numbers/3".
    NumberNarration(std::to_string(score));
    if (score == targetScore) {
        gameOver = true;
        feedback().win(0.7f);
        return;
    }
    feedback().chime();
    feedback().point();
}

void Lamps_Manager::NumberNarration(const std::string& num) { playOver(narration, "Lines/Numbers/" + num); }
