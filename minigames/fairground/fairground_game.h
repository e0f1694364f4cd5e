// The scoring step the fairground managers share: a correct answer either is praised or, the
// first time the score reaches the target, asks for the win. Answers after the win still play
// their effects but ask for nothing more, so the win is asked for once.
#pragma once
#include "framework/minigame.h"

class FairgroundGame : public MiniGame {
public:
    static void bind(zb::Binder<FairgroundGame>& b) { b.inherit<MiniGame>(); }

    bool won = false;  // set by the answer that reached the target

protected:
    enum class Next { Praise, Win, Nothing };
    // What follows a correct answer that brought the score to `score`.
    Next afterScore(int score, int target) {
        if (won) return Next::Nothing;
        if (score < target) return Next::Praise;
        won = true;
        return Next::Win;
    }
    // The usual ending of a correct answer: the win after winDelay, or praise after praiseDelay.
    void praiseOrWin(int score, int target, float praiseDelay, float winDelay, const std::string& winOp = "WinDance") {
        switch (afterScore(score, target)) {
            case Next::Win: feedback().win(winDelay, winOp); break;
            case Next::Praise:
                if (praiseDelay <= 0) feedback().point();
                else feedback().point(praiseDelay);
                break;
            case Next::Nothing: break;
        }
    }
};
