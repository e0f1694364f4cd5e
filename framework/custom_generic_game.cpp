/*
 * Keeps the score of a drop game: started picks the target for the level, and each CorrectMatch
 * cheers and then asks for either the win or a point.
 */
#include "framework/custom_generic_game.h"

void Custom_GenericGame::bind(zb::Binder<Custom_GenericGame>& b) {
    b.field("score", &Custom_GenericGame::score);
    b.field("narration", &Custom_GenericGame::narration);
    b.field("soundfx", &Custom_GenericGame::soundfx);
    TwoLevelGame::bindLevel(b);
    b.field("alphabetAudio", &Custom_GenericGame::alphabetAudio);
    b.field("normalTargetScore", &Custom_GenericGame::normalTargetScore);
    b.field("easyTargetScore", &Custom_GenericGame::easyTargetScore);
    b.field("winningNumber", &Custom_GenericGame::winningNumber);
    b.op("CorrectMatch", &Custom_GenericGame::CorrectMatch);
    b.op("AudioWhenDragged", &Custom_GenericGame::AudioWhenDragged);
}

// Later changes to the level or the target fields do not move the goal of a running game.
void Custom_GenericGame::started() { winningNumber = levelNormal ? normalTargetScore : easyTargetScore; }

void Custom_GenericGame::CorrectMatch() {
    ++score;
    feedback().fireworks();
    feedback().chime();
    if (auto* fx = soundfx.get()) fx->play();
    // Equality holds for one match only, so the win is requested once: with a target of 4, matches
    // 1 to 3 give a point and the fourth wins.
    if (score == winningNumber) feedback().win(kWinDelay);
    else feedback().point();
}

void Custom_GenericGame::AudioWhenDragged(const std::string& id) {
    if (alphabetAudio) playOver(narration, "Lines/Alphabet/" + id);
    playOver(narration, "Lines/Misc/" + id);
}
