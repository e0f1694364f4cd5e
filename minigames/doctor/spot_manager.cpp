/*
 * Matches the colour picked on a spray rack against the colour of each spot pressed. The spray
 * operations go through press(), which updates the rack and activeColor together; SpotPressed()
 * compares its own thisColor with that value and calls CheckScore() on a match. The spot that
 * brings score to kSpots changes the kid's picture, starts the jump and wins.
 */
#include "minigames/doctor/spot_manager.h"

#include "minigames/doctor/item_feedback.h"

void Spot_Manager::bind(zb::Binder<Spot_Manager>& b) {
    b.field("activeColor", &Spot_Manager::activeColor);
    b.field("score", &Spot_Manager::score);
    b.field("redSpray", &Spot_Manager::redSpray);
    b.field("blueSpray", &Spot_Manager::blueSpray);
    b.field("yellowSpray", &Spot_Manager::yellowSpray);
    b.field("greenSpray", &Spot_Manager::greenSpray);
    b.field("kid", &Spot_Manager::kid);
    b.field("soundfx", &Spot_Manager::soundfx);
    b.field("jump", &Spot_Manager::jump);
    b.op("Red_Spray_Pressed", &Spot_Manager::Red_Spray_Pressed);
    b.op("Green_Spray_Pressed", &Spot_Manager::Green_Spray_Pressed);
    b.op("Yellow_Spray_Pressed", &Spot_Manager::Yellow_Spray_Pressed);
    b.op("Blue_Spray_Pressed", &Spot_Manager::Blue_Spray_Pressed);
    b.op("ResetSprayPositions", &Spot_Manager::ResetSprayPositions);
    b.op("CheckScore", &Spot_Manager::CheckScore);
}

// The order here is red, green, yellow, blue, which differs from the field order in bind().
SprayObjects Spot_Manager::sprays() const { return {redSpray.get(), greenSpray.get(), yellowSpray.get(), blueSpray.get()}; }

void Spot_Manager::started() {
    // The test reads activeColor through `this` whenever it runs, so the hint follows the colour
    // picked last.
    hint().answerWhere<SpotObject>([this](SpotObject& s) { return s.thisColor == activeColor; });
    // Starts through the normal press, so that the rack and activeColor agree from the beginning.
    Red_Spray_Pressed();
}

void Spot_Manager::press(Spray s, const char* colour) {
    // Puts the rack back first, so that the spray picked before doesn't stay selected beside the
    // new one.
    ResetSprayPositions();
    selectSpray(kPatientRack, sprays(), s);
    activeColor = colour;
}

void Spot_Manager::Red_Spray_Pressed() { press(Spray::Red, "red"); }
void Spot_Manager::Green_Spray_Pressed() { press(Spray::Green, "green"); }
void Spot_Manager::Yellow_Spray_Pressed() { press(Spray::Yellow, "yellow"); }
void Spot_Manager::Blue_Spray_Pressed() { press(Spray::Blue, "blue"); }
void Spot_Manager::ResetSprayPositions() { resetSprays(kPatientRack, sprays()); }

void Spot_Manager::CheckScore() {
    hint().solved();  // a right spot gives no fireworks or praise for the hint to hear
    if (auto* s = soundfx.get()) s->play();
    ++score;
    if (score != kSpots) return;
    if (auto* k = kid.get()) k->setTexture("Patients/boy_1_full_happy");
    if (auto* j = jump.get()) j->playForward();
    feedback().win(0, "UserCompletedAMiniGame");
}

void SpotObject::bind(zb::Binder<SpotObject>& b) {
    b.field("spotRef", &SpotObject::spotRef);
    b.field("thisColor", &SpotObject::thisColor);
    b.op("SpotPressed", &SpotObject::SpotPressed);
}

void SpotObject::SpotPressed() {
    Spot_Manager* m = spotRef.get();
    if (!m) {
        engine().log().warn("SpotObject '" + object()->path() + "': no Spot_Manager");
        return;
    }
    // thisColor has to be spelled exactly as press() receives it, such as "red"; another spelling
    // counts as a mistake with every spray.
    if (m->activeColor != thisColor) {
        itemMistake(*this);
        return;
    }
    m->CheckScore();
    // Removing the spot keeps it from being pressed and counted again; a wrong colour leaves it in
    // place for another try.
    object()->destroy();
}
