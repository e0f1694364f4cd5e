/*
 * Counts a correct answer with its cheer, then either asks for the win or praises.
 */
#include "minigames/dinosaurs/dino_scoring.h"

void DinoScoringGame::bind(zb::Binder<DinoScoringGame>& b) { b.field("score", &DinoScoringGame::score); }

void DinoScoringGame::countAnswer() {
    ++score;
    correctAnswer();
}

bool DinoScoringGame::praiseOrWin() {
    // With a target of 6, score 6 asks for the win and score 7 falls through to praise; a >= test
    // would ask again.
    if (score == rules_.target) {
        askForWin(rules_.winDelay);
        return true;
    }
    if (rules_.praiseDelay > 0) appLater("UserScoredAPoint", rules_.praiseDelay);
    else userScoredAPoint();
    return false;
}

bool DinoScoringGame::scorePoint() {
    countAnswer();
    return praiseOrWin();
}
