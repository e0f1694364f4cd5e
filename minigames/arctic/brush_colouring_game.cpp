/*
 * Holds the active paint and counts the right paintings. The four brush operations share one path
 * that changes the paint, the request and the swatch; paintIs compares a colour with that paint,
 * and CheckScore rewards without testing the paint itself.
 */
#include "minigames/arctic/brush_colouring_game.h"

void BrushColouringGame::bind(zb::Binder<BrushColouringGame>& b) {
    b.field("activeColor", &BrushColouringGame::activeColor);
    b.field("displayColorTex", &BrushColouringGame::displayColorTex);
    b.field("soundfx", &BrushColouringGame::soundfx);
    b.field("score", &BrushColouringGame::score);
    b.op("RedBrushPressed", &BrushColouringGame::RedBrushPressed);
    b.op("BlueBrushPressed", &BrushColouringGame::BlueBrushPressed);
    b.op("GreenBrushPressed", &BrushColouringGame::GreenBrushPressed);
    b.op("YellowBrushPressed", &BrushColouringGame::YellowBrushPressed);
    b.op("CheckScore", &BrushColouringGame::CheckScore);
    b.op("EndGame", &BrushColouringGame::EndGame);
}

// The swatch keeps the picture the scene gives it (red, to match).
void BrushColouringGame::started() {
    activeColor = "red";
    feedback().asking(activeColor);  // the brush in hand at the start
}

void BrushColouringGame::RedBrushPressed() { brush("red"); }
void BrushColouringGame::BlueBrushPressed() { brush("blue"); }
void BrushColouringGame::GreenBrushPressed() { brush("green"); }
void BrushColouringGame::YellowBrushPressed() { brush("yellow"); }

void BrushColouringGame::brush(const std::string& color) {
    activeColor = color;
    feedback().asking(color);
    // The colour name ends the texture path, so "blue" loads paint_blue; a new colour needs a
    // picture named to match.
    if (auto* swatch = displayColorTex.get()) swatch->setTexture("Textures/PaintIgloo/paint_" + color);
    if (auto* s = soundfx.get()) s->play();
}

// Not a pure test: each mismatch reports a wrong answer, so calling it twice for one attempt
// reports two.
bool BrushColouringGame::paintIs(const std::string& color) {
    if (activeColor == color) return true;
    feedback().wrong();
    return false;
}

void BrushColouringGame::CheckScore() {
    feedback().right();
    feedback().point(kPraiseDelay);
    ++score;
    // Equality rather than "at least" means a fifth call would not schedule another win. EndGame
    // is reached by its bound name, so the string and the op in bind must stay the same.
    if (score == kPaintings) callLater("EndGame", kWinDelay);
}

void BrushColouringGame::EndGame() { feedback().win(0, "WinDanceWren"); }
