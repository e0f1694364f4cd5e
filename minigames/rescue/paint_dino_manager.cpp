/*
 * Keeps the paint on the brush and the count of painted dinosaurs. The brush operations all go
 * through pickPaint, which sets activeColour; PaintDino_Tapped compares that colour with its own
 * and, on a match, calls HitSound and then ScoredAPoint. Reaching the target sets gameWon, which
 * stops further scoring here and further taps there.
 */
#include "minigames/rescue/paint_dino_manager.h"

#include "minigames/rescue/rescue_feedback.h"
#include "platform/core/object.h"

void PaintDino_Manager::bind(zb::Binder<PaintDino_Manager>& b) {
    b.field("narration", &PaintDino_Manager::narration);
    b.field("winningNumber", &PaintDino_Manager::winningNumber);
    b.field("painterDino", &PaintDino_Manager::painterDino);
    b.field("score", &PaintDino_Manager::score);
    b.field("gameWon", &PaintDino_Manager::gameWon);
    b.field("soundfx", &PaintDino_Manager::soundfx);
    b.field("activeColour", &PaintDino_Manager::activeColour);
    b.field("displayColour", &PaintDino_Manager::displayColour);
    TwoLevelGame::bindLevel(b);
    b.op("RedBrush", &PaintDino_Manager::RedBrush);
    b.op("BlueBrush", &PaintDino_Manager::BlueBrush);
    b.op("GreenBrush", &PaintDino_Manager::GreenBrush);
    b.op("YellowBrush", &PaintDino_Manager::YellowBrush);
    b.op("OrangeBrush", &PaintDino_Manager::OrangeBrush);
    b.op("PurpleBrush", &PaintDino_Manager::PurpleBrush);
    b.op("HitSound", &PaintDino_Manager::HitSound);
    b.op("ScoredAPoint", &PaintDino_Manager::ScoredAPoint);
}

void PaintDino_Manager::started() {
    winningNumber = levelTarget(levelNormal, kNormalTarget, kEasyTarget);
    feedback().asking(activeColour);  // the paint on the brush at the start
}

void PaintDino_Manager::pickPaint(const std::string& colour) {
    // Taps are judged by this value, so it must change together with the colour asked for and the
    // one displayed.
    activeColour = colour;
    feedback().asking(colour);
    if (auto* shown = displayColour.get()) shown->setTexture("Textures/PaintDino/display_" + colour);
    if (auto* s = soundfx.get()) s->play();
}

void PaintDino_Manager::RedBrush() { pickPaint("red"); }
void PaintDino_Manager::BlueBrush() { pickPaint("blue"); }
void PaintDino_Manager::GreenBrush() { pickPaint("green"); }
void PaintDino_Manager::YellowBrush() { pickPaint("yellow"); }
void PaintDino_Manager::OrangeBrush() { pickPaint("orange"); }
void PaintDino_Manager::PurpleBrush() { pickPaint("purple"); }

// Reads the brush colour, which equals the dinosaur's colour when a matching tap calls this.
void PaintDino_Manager::HitSound() { playOver(narration, "Lines/Colors/" + activeColour); }

void PaintDino_Manager::ScoredAPoint() {
    if (gameWon) return;
    ++score;
    feedback().chime();
    feedback().fireworks();
    // On easy, dinosaurs one to four are praised after half a second and the fifth goes on to the
    // win.
    if (score != winningNumber) {
        feedback().point(0.5f);
        return;
    }
    // The painter appears at once while the win dance waits seven seconds.
    if (auto* painter = painterDino.get()) painter->setActive(true);
    feedback().win(kWinDelay);
    gameWon = true;
}
