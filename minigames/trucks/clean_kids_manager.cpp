/*
 * Asks for a random number of kids and counts the taps up to it. started draws the number before
 * PlayUserMessage, since the spoken instruction reads it. The sounds of a hit and its count are
 * separate calls, HitSound and ScoredAPoint, linked through score.
 */
#include "minigames/trucks/clean_kids_manager.h"

namespace {

const char* const kLine1 = "Lines/UserMessages/Pirates_Tap_kids to clean them_1";
const char* const kLine2 = "Lines/UserMessages/Pirates_Tap_kids to clean them_2";
constexpr float kPraiseDelay = 0.5f;

}  // namespace

void CleanKids_Manager::bind(zb::Binder<CleanKids_Manager>& b) {
    b.field("soundfx", &CleanKids_Manager::soundfx);
    b.field("narration", &CleanKids_Manager::narration);
    b.field("winningNumber", &CleanKids_Manager::winningNumber);
    b.field("gameMessage", &CleanKids_Manager::gameMessage);
    b.field("score", &CleanKids_Manager::score);
    b.field("gameWon", &CleanKids_Manager::gameWon);
    TwoLevelGame::bindLevel(b);
    b.op("PlayUserMessage", &CleanKids_Manager::PlayUserMessage);
    b.op("HitSound", &CleanKids_Manager::HitSound);
    b.op("ScoredAPoint", &CleanKids_Manager::ScoredAPoint);
}

void CleanKids_Manager::started() {
    // range leaves out its upper bound, so the + 1 lets kNormalMost and kEasyMost themselves be
    // drawn.
    winningNumber = levelNormal ? engine().random().range(kNormalFewest, kNormalMost + 1)
                                : engine().random().range(kEasyFewest, kEasyMost + 1);
    if (auto* label = gameMessage.get()) label->setText("TAP " + std::to_string(winningNumber) + " Kids to clean them!");
    PlayUserMessage();
}

void CleanKids_Manager::PlayUserMessage() {
    auto* voice = narration.get();
    if (voice && voice->isPlaying()) return;
    startRoutine(UserMessage());
}

zb::Routine CleanKids_Manager::UserMessage() {
    co_await sayLine(narration, kLine1);
    co_await sayLine(narration, "Lines/Numbers/" + std::to_string(winningNumber));
    // The first two lines are awaited so that they do not overlap. Nothing follows this one, so it
    // is only started.
    if (auto* voice = narration.get()) {
        voice->setClip(kLine2);
        voice->play();
    }
}

void CleanKids_Manager::HitSound() {
    if (auto* fx = soundfx.get()) fx->play();
    // Says the number this hit will reach, so it has to run before ScoredAPoint: at score 2 it
    // says 3, but after the count it would say 4.
    playOver(narration, "Lines/Numbers/" + std::to_string(score + 1));
}

void CleanKids_Manager::ScoredAPoint() {
    // Without this, a call after the win would push score past winningNumber and earn another
    // point.
    if (gameWon) return;
    ++score;
    feedback().chime();
    feedback().fireworks();
    if (score != winningNumber) {
        feedback().point(kPraiseDelay);
        return;
    }
    feedback().win(0);  // at once, as a traced call by name
    gameWon = true;
}
