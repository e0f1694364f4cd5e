#include "minigames/trucks/colour_drop_game.h"

void ColourDropGame::bind(zb::Binder<ColourDropGame>& b) {
    b.field("score", &ColourDropGame::score);
    b.field("narration", &ColourDropGame::narration);
    b.field("winningNumber", &ColourDropGame::winningNumber);
    TwoLevelGame::bindLevel(b);
    b.op("CorrectMatch", &ColourDropGame::CorrectMatch);
    b.op("AudioWhenDragged", &ColourDropGame::AudioWhenDragged);
}

void ColourDropGame::started() { winningNumber = levelNormal ? targets_.normal : targets_.easy; }

void ColourDropGame::CorrectMatch() {
    ++score;
    feedback().fireworks();
    feedback().chime();
    feedback().point();  // before the target test: the winning drop is praised too
    if (score == winningNumber) feedback().win(kWinDelay);
}

void ColourDropGame::AudioWhenDragged(const std::string& id) {
    const std::string line = "Lines/Colors/" + id;
    // Without a clip for the colour, narration is left untouched.
    if (engine().resources().hasClip(line)) playOver(narration, line);
}
