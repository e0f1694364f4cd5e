/*
 * Runs a counting drop game from the rules_ its subclass passes in. CorrectMatch compares the
 * score with the virtual target(), so a subclass may set its own number.
 */
#include "minigames/blocks/drop_count_game.h"

void DropCountGame::CorrectMatch() {
    ++score;
    feedback().fireworks();
    if (!rules_.soundAfterChime) playOwnSound();
    feedback().chime();
    if (rules_.soundAfterChime) playOwnSound();
    if (score == target()) {  // equality: drops past the target only count
        feedback().win(rules_.winDelay);
        return;
    }
    if (score > target()) return;
    if (rules_.praiseDelay > 0) feedback().point(rules_.praiseDelay);
    else feedback().point();
}

void DropCountGame::AudioWhenDragged(const std::string& id) {
    if (rules_.pickUpFolder[0] == '\0') return;
    playOver(narration, std::string(rules_.pickUpFolder) + id);
}

void DropCountGame::playOwnSound() const {
    auto* fx = soundfx.get();
    if (!fx) return;
    // An empty ownClip plays the clip already set on soundfx.
    if (rules_.ownClip[0] == '\0') fx->play();
    else fx->playOver(rules_.ownClip);
}
