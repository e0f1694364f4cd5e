// The scoring step every dinosaur game shares: a correct answer adds one to the score and
// cheers (fireworks at the touch point, the chime); at the target the win is asked for after
// the game's win delay, below it the praise comes after the game's praise delay.
#pragma once
#include "framework/minigame.h"

// What differs between the dinosaur games' scoring.
struct DinoScoreRules {
    int target;         // correct answers that win
    float praiseDelay;  // seconds before the praise of an answer below the target (0 = at once)
    float winDelay;     // seconds between the winning answer and the win dance (0 = at once)
};

class DinoScoringGame : public MiniGame {
public:
    static void bind(zb::Binder<DinoScoringGame>& b);

    int score = 0;

    const DinoScoreRules& rules() const { return rules_; }

protected:
    explicit DinoScoringGame(const DinoScoreRules& rules) : rules_(rules) {}
    // Adds one to the score and cheers: fireworks and chime.
    void countAnswer();
    // Asks for the win when the score has just reached the target (true), else praises.
    // Answers past the target are only praised, so the win is asked for once.
    bool praiseOrWin();
    // The whole step: countAnswer, then praiseOrWin.
    bool scorePoint();

private:
    DinoScoreRules rules_;
};
