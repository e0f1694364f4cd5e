/*
 * Keeps the score and turns each new value into praise or a win; praiseOrWin compares the score as
 * it stands, so callers must count first.
 */
#include "minigames/dinosaurs/dino_scoring.h"

void DinoScoringGame::bind(zb::Binder<DinoScoringGame>& b) { b.field("score", &DinoScoringGame::score); }

void DinoScoringGame::countAnswer() {
    ++score;
    feedback().right();
}

bool DinoScoringGame::praiseOrWin() {
    if (score == rules_.target) {
        feedback().win(rules_.winDelay);
        return true;
    }
    if (rules_.praiseDelay > 0) feedback().point(rules_.praiseDelay);
    else feedback().point();
    return false;
}

bool DinoScoringGame::scorePoint() {
    countAnswer();
    return praiseOrWin();
}
