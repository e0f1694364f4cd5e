#include "minigames/trucks/ship_shapes_manager.h"

void ShipShapes_Manager::bind(zb::Binder<ShipShapes_Manager>& b) {
    b.field("score", &ShipShapes_Manager::score);
    b.field("narration", &ShipShapes_Manager::narration);
    b.field("soundfx", &ShipShapes_Manager::soundfx);
    TwoLevelGame::bindLevel(b);
    b.field("winningNumber", &ShipShapes_Manager::winningNumber);
    b.op("CorrectMatch", &ShipShapes_Manager::CorrectMatch);
    b.op("AudioWhenDragged", &ShipShapes_Manager::AudioWhenDragged);
}

void ShipShapes_Manager::started() { winningNumber = levelNormal ? kNormalTarget : kEasyTarget; }

void ShipShapes_Manager::CorrectMatch() {
    ++score;
    feedback().fireworks();
    feedback().chime();
    if (auto* fx = soundfx.get()) fx->play();
    if (score == winningNumber)
        feedback().win(kWinDelay);
    else
        feedback().point();
}

void ShipShapes_Manager::AudioWhenDragged(const std::string& id) { playOver(narration, "Lines/Misc/" + id); }
