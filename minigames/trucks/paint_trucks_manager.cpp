#include "minigames/trucks/paint_trucks_manager.h"

void PaintTrucks_Manager::bind(zb::Binder<PaintTrucks_Manager>& b) {
    b.field("redman", &PaintTrucks_Manager::redman);
    b.field("blueman", &PaintTrucks_Manager::blueman);
    b.field("greenman", &PaintTrucks_Manager::greenman);
    b.field("yellowman", &PaintTrucks_Manager::yellowman);
    b.field("orangeman", &PaintTrucks_Manager::orangeman);
    b.field("purpleman", &PaintTrucks_Manager::purpleman);
    b.field("pinkman", &PaintTrucks_Manager::pinkman);
    b.field("narration", &PaintTrucks_Manager::narration);
    b.field("soundfx", &PaintTrucks_Manager::soundfx);
    b.field("winningNumber", &PaintTrucks_Manager::winningNumber);
    TwoLevelGame::bindLevel(b);
    b.field("score", &PaintTrucks_Manager::score);
    b.op("CorrectMatch", &PaintTrucks_Manager::CorrectMatch);
    b.op("AudioWhenDragged", &PaintTrucks_Manager::AudioWhenDragged);
}

void PaintTrucks_Manager::started() { winningNumber = levelNormal ? kNormalTarget : kEasyTarget; }

// Gives null both for a colour outside the list and for a handle with no picture behind it, so the
// caller needs just one test.
zb::Picture* PaintTrucks_Manager::truckOf(const std::string& colour) const {
    const zb::Weak<zb::Picture>* truck = colour == "red"      ? &redman
                                         : colour == "blue"   ? &blueman
                                         : colour == "green"  ? &greenman
                                         : colour == "yellow" ? &yellowman
                                         : colour == "orange" ? &orangeman
                                         : colour == "purple" ? &purpleman
                                         : colour == "pink"   ? &pinkman
                                                              : nullptr;
    return truck ? truck->get() : nullptr;
}

void PaintTrucks_Manager::CorrectMatch(const std::string& id) {
    if (auto* truck = truckOf(id)) truck->setTexture("Textures/Trucks/truck_" + id);
    ++score;
    feedback().fireworks();
    if (auto* fx = soundfx.get()) fx->play();
    feedback().chime();
    if (score == winningNumber) feedback().win(kWinDelay);
    else feedback().point();
}

// The id is used as it stands, and unlike in ColourDropGame the clip is not looked up first.
void PaintTrucks_Manager::AudioWhenDragged(const std::string& id) { playOver(narration, "Lines/Colors/" + id); }
