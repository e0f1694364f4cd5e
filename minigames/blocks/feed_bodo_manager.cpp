#include "minigames/blocks/feed_bodo_manager.h"

namespace {

const char* const kInstruction = "Lines/UserMessages/4_FeedBodo";

void show(const zb::Weak<zb::Label>& label, const std::string& text) {
    if (auto* l = label.get()) l->setText(text);
}

}  // namespace

void FeedBodo_Manager::bind(zb::Binder<FeedBodo_Manager>& b) {
    b.field("gameWin", &FeedBodo_Manager::gameWin);
    b.field("score", &FeedBodo_Manager::score);
    b.field("winningNumber", &FeedBodo_Manager::winningNumber);
    b.field("gameMessage", &FeedBodo_Manager::gameMessage);
    b.field("counter", &FeedBodo_Manager::counter);
    b.field("narration", &FeedBodo_Manager::narration);
    b.field("soundfx", &FeedBodo_Manager::soundfx);
    b.op("CorrectMatch", &FeedBodo_Manager::CorrectMatch);
    b.op("PlayUserMessage", &FeedBodo_Manager::PlayUserMessage);
}

void FeedBodo_Manager::started() {
    winningNumber = engine().random().range(kFewest, kMost + 1);
    show(gameMessage, "FEED Bodo " + std::to_string(winningNumber));
    PlayUserMessage();
}

void FeedBodo_Manager::PlayUserMessage() {
    stopRoutines();  // the speaker starts the instruction over instead of speaking over it
    startRoutine(UserMessage());
}

zb::Routine FeedBodo_Manager::UserMessage() {
    co_await sayLine(narration, kInstruction);
    if (auto* voice = narration.get()) {
        voice->setClip("Lines/Numbers/" + std::to_string(winningNumber));
        voice->play();
    }
}

void FeedBodo_Manager::CorrectMatch() {
    if (gameWin) return;
    ++score;
    show(counter, std::to_string(score));
    if (auto* fx = soundfx.get()) fx->play();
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
