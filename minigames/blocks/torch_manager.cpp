/*
 * Builds the task text and speaks it in three parts around the inherited winningNumber: the first
 * two lines are awaited in turn, the last is started and left playing.
 */
#include "minigames/blocks/torch_manager.h"

namespace {

const char* const kLine1 = "Lines/UserMessages/3_1_TapOnTorches";
const char* const kLine2 = "Lines/UserMessages/3_2_TapOnTorches";

}  // namespace

void Torch_Manager::bind(zb::Binder<Torch_Manager>& b) { b.inherit<CountingGame>(); }

std::string Torch_Manager::request() const { return "Tap " + std::to_string(winningNumber) + " Torches!"; }

zb::Routine Torch_Manager::UserMessage() {
    co_await sayLine(narration, kLine1);
    co_await sayLine(narration, "Lines/Numbers/" + std::to_string(winningNumber));
    if (auto* voice = narration.get()) {
        voice->setClip(kLine2);
        voice->play();
    }
}
