/*
 * Runs one round of counting up to a drawn number: started draws it and has it asked for, and
 * CorrectMatch raises the score until the two are equal, when gameWin shuts out further matches.
 */
#include "framework/counting_game.h"

#include "platform/core/engine.h"

void CountingGame::bind(zb::Binder<CountingGame>& b) {
    b.field("gameWin", &CountingGame::gameWin);
    b.field("score", &CountingGame::score);
    b.field("winningNumber", &CountingGame::winningNumber);
    b.field("gameMessage", &CountingGame::gameMessage);
    b.field("narration", &CountingGame::narration);
    b.op("CorrectMatch", &CountingGame::CorrectMatch);
    b.op("PlayUserMessage", &CountingGame::PlayUserMessage);
}

void CountingGame::started() {
    // Drawn before request(), whose text depends on it. The + 1 lets most_ itself come up: 3 and 7
    // call range(3, 8).
    winningNumber = engine().random().range(fewest_, most_ + 1);
    if (auto* l = gameMessage.get()) l->setText(request());
    PlayUserMessage();
}

void CountingGame::PlayUserMessage() {
    stopRoutines();
    startRoutine(UserMessage());
}

void CountingGame::CorrectMatch() {
    if (gameWin) return;
    ++score;
    counted();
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
