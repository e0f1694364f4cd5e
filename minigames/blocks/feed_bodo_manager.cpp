/*
 * Asks for a number of treats by text and voice, and shows and sounds each one counted.
 */
#include "minigames/blocks/feed_bodo_manager.h"

namespace {

const char* const kInstruction = "Lines/UserMessages/4_FeedBodo";

}  // namespace

void FeedBodo_Manager::bind(zb::Binder<FeedBodo_Manager>& b) {
    b.inherit<CountingGame>();
    b.field("counter", &FeedBodo_Manager::counter);
    b.field("soundfx", &FeedBodo_Manager::soundfx);
}

std::string FeedBodo_Manager::request() const { return "FEED Bodo " + std::to_string(winningNumber); }

zb::Routine FeedBodo_Manager::UserMessage() {
    // Waits for the instruction to end, since the number uses the same narration source; for 7 the
    // clip is "Lines/Numbers/7".
    co_await sayLine(narration, kInstruction);
    if (auto* voice = narration.get()) {
        voice->setClip("Lines/Numbers/" + std::to_string(winningNumber));
        voice->play();
    }
}

void FeedBodo_Manager::counted() {
    if (auto* l = counter.get()) l->setText(std::to_string(score));
    if (auto* fx = soundfx.get()) fx->play();
}
