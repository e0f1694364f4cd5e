/*
 * Draws a number, tells it to the child and counts tapped pictures up to it. started() draws
 * winningNumber before the label and the spoken task use it. A tap runs from TapCountPicture to
 * its manager: HitSound speaks the count, changedLook names the new picture, and ScoredAPoint
 * counts and decides between praise and win.
 */
#include "minigames/dinosaurs/tap_count_game.h"

#include "platform/ui/button.h"
#include "platform/ui/picture.h"

void TapCountGame::bind(zb::Binder<TapCountGame>& b) {
    b.inherit<DinoScoringGame>();
    b.field("soundfx", &TapCountGame::soundfx);
    b.field("narration", &TapCountGame::narration);
    b.field("winningNumber", &TapCountGame::winningNumber);
    b.field("gameMessage", &TapCountGame::gameMessage);
    b.op("PlayUserMessage", &TapCountGame::PlayUserMessage);
    b.op("HitSound", &TapCountGame::HitSound);
    b.op("ScoredAPoint", &TapCountGame::ScoredAPoint);
}

void TapCountGame::started() {
    // The upper bound is exclusive, hence kMost + 1: range(4, 10) gives 4 to 9.
    winningNumber = engine().random().range(kFewest, kMost + 1);
    if (auto* l = gameMessage.get()) l->setText("TAP " + std::to_string(winningNumber) + rules_.taskEnd);
    PlayUserMessage();
}

void TapCountGame::PlayUserMessage() {
    auto* voice = narration.get();
    if (voice && voice->isPlaying()) return;  // the task is being spoken already
    startRoutine(UserMessage());
}

zb::Routine TapCountGame::UserMessage() {
    co_await sayLine(narration, rules_.firstLine);
    co_await sayLine(narration, "Lines/Numbers/" + std::to_string(winningNumber));
    // Fetched again here, since the handle is weak and the source may have gone during the two
    // waits.
    if (auto* voice = narration.get()) {
        voice->setClip(rules_.secondLine);
        voice->play();
    }
}

void TapCountGame::HitSound() {
    if (auto* fx = soundfx.get()) fx->play();
    // Spoken before ScoredAPoint raises the score, hence the 1 added: at score 2 this tap says 3.
    playOver(narration, "Lines/Numbers/" + std::to_string(score + 1));
}

void TapCountGame::ScoredAPoint() {
    if (feedback().won()) return;
    ++score;
    if (auto* fx = soundfx.get()) fx->play();
    feedback().chime();
    feedback().fireworks();
    // Compared with winningNumber because kRules.target is 0 here, a value the score has already
    // passed after its first increment.
    if (score != winningNumber) {
        feedback().point(rules().praiseDelay);
        return;
    }
    feedback().win(0);
}

std::string TapCountGame::changedLook(const std::string& shown) const {
    for (int i = 0; i < rules_.lookCount; ++i)
        if (shown == rules_.looks[i].shown) return rules_.looks[i].changed;
    return {};
}

void TapCountPicture::bind(zb::Binder<TapCountPicture>& b) {
    b.op("BlockTappedButton", &TapCountPicture::BlockTappedButton);
}

void TapCountPicture::started() {
    thisTexture = object()->get<zb::Picture>();
    managerRef = findManager();
}

void TapCountPicture::BlockTappedButton() {
    TapCountGame* m = managerRef.get();
    if (!m || m->feedback().won()) return;
    m->HitSound();
    if (auto* picture = thisTexture.get()) {
        std::string changed = m->changedLook(picture->textureBareName());
        if (!changed.empty()) picture->setTexture(changed);
    }
    m->ScoredAPoint();
    if (auto* button = object()->get<zb::Button>()) button->setEnabled(false);
}
