#include "minigames/blocks/torch_manager.h"

namespace {

const char* const kLine1 = "Lines/UserMessages/3_1_TapOnTorches";
const char* const kLine2 = "Lines/UserMessages/3_2_TapOnTorches";

}  // namespace

void Torch_Manager::bind(zb::Binder<Torch_Manager>& b) {
    b.field("gameWin", &Torch_Manager::gameWin);
    b.field("score", &Torch_Manager::score);
    b.field("winningNumber", &Torch_Manager::winningNumber);
    b.field("gameMessage", &Torch_Manager::gameMessage);
    b.field("narration", &Torch_Manager::narration);
    b.op("CorrectMatch", &Torch_Manager::CorrectMatch);
    b.op("PlayUserMessage", &Torch_Manager::PlayUserMessage);
}

void Torch_Manager::started() {
    winningNumber = engine().random().range(kFewest, kMost + 1);
    if (auto* l = gameMessage.get()) l->setText("Tap " + std::to_string(winningNumber) + " Torches!");
    PlayUserMessage();
}

void Torch_Manager::PlayUserMessage() {
    stopRoutines();  // the speaker starts the instruction over instead of speaking over it
    startRoutine(UserMessage());
}

zb::Routine Torch_Manager::UserMessage() {
    co_await sayLine(narration, kLine1);
    co_await sayLine(narration, "Lines/Numbers/" + std::to_string(winningNumber));
    if (auto* voice = narration.get()) {
        voice->setClip(kLine2);
        voice->play();
    }
}

void Torch_Manager::CorrectMatch() {
    if (gameWin) return;
    ++score;
    feedback().chime();
    feedback().fireworks();
    playOver(narration, "Lines/Numbers/" + std::to_string(score));
    if (score == winningNumber) {
        gameWin = true;
        feedback().win(kWinDelay);
    } else {
        feedback().point(kPraiseDelay);
    }
}
