/*
 * Turns each correct drop into score, fireworks and sounds, then into the win or praise, with
 * rules_ deciding sound order, clips and delays.
 */
#include "minigames/blocks/drop_count_game.h"

void DropCountGame::CorrectMatch() {
    ++score;
    addFireworks();
    if (!rules_.soundAfterChime) playOwnSound();
    magicSoundFx();
    if (rules_.soundAfterChime) playOwnSound();
    // Asks the virtual target(), so a subclass's override decides the win.
    if (score == target()) {  // equality: drops past the target only count
        appLater("WinDance", rules_.winDelay);
        return;
    }
    if (score > target()) return;
    if (rules_.praiseDelay > 0)
        appLater("UserScoredAPoint", rules_.praiseDelay);
    else
        userScoredAPoint();
}

void DropCountGame::AudioWhenDragged(const std::string& id) {
    // Reads the first character directly, so pickUpFolder must not be null.
    if (rules_.pickUpFolder[0] == '\0') return;
    playOver(narration, std::string(rules_.pickUpFolder) + id);
}

void DropCountGame::playOwnSound() const {
    auto* fx = soundfx.get();
    if (!fx) return;
    if (rules_.ownClip[0] == '\0')
        fx->play();
    else
        fx->playOver(rules_.ownClip);
}
