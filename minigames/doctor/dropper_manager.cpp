/*
 * Matches sprays to patients by colour. A spray op goes through press, which makes its colour
 * active; a patient op goes through treat, which compares that colour with the one the patient
 * needs. A match disables the patient's button, raises score, changes the picture and starts a
 * hop, and CheckScore schedules the end at the last patient. The hops and the game are ended by
 * ops given to callLater as strings, which have to agree with the names registered in bind.
 */
#include "minigames/doctor/dropper_manager.h"

void Dropper_Manager::bind(zb::Binder<Dropper_Manager>& b) {
    b.field("activeColor", &Dropper_Manager::activeColor);
    b.field("redSpray", &Dropper_Manager::redSpray);
    b.field("blueSpray", &Dropper_Manager::blueSpray);
    b.field("yellowSpray", &Dropper_Manager::yellowSpray);
    b.field("greenSpray", &Dropper_Manager::greenSpray);
    b.field("redTounges", &Dropper_Manager::redTounges);
    b.field("blueTounges", &Dropper_Manager::blueTounges);
    b.field("greenTounges", &Dropper_Manager::greenTounges);
    b.field("yellowTounges", &Dropper_Manager::yellowTounges);
    b.field("redBookTexture", &Dropper_Manager::redBookTexture);
    b.field("greenBookTexture", &Dropper_Manager::greenBookTexture);
    b.field("blueBookTexure", &Dropper_Manager::blueBookTexure);
    b.field("yellowBookTexture", &Dropper_Manager::yellowBookTexture);
    b.field("soundfx", &Dropper_Manager::soundfx);
    b.field("score", &Dropper_Manager::score);
    b.field("blueTween", &Dropper_Manager::blueTween);
    b.field("yellowTween", &Dropper_Manager::yellowTween);
    b.field("redTween", &Dropper_Manager::redTween);
    b.field("greenTween", &Dropper_Manager::greenTween);
    b.op("Red_Spray_Pressed", &Dropper_Manager::Red_Spray_Pressed);
    b.op("Green_Spray_Pressed", &Dropper_Manager::Green_Spray_Pressed);
    b.op("Yellow_Spray_Pressed", &Dropper_Manager::Yellow_Spray_Pressed);
    b.op("Blue_Spray_Pressed", &Dropper_Manager::Blue_Spray_Pressed);
    b.op("ResetSprayPositions", &Dropper_Manager::ResetSprayPositions);
    b.op("Girl_OrangeTop", &Dropper_Manager::Girl_OrangeTop);
    b.op("Girl_BlueAndYellowTop", &Dropper_Manager::Girl_BlueAndYellowTop);
    b.op("Girl_SolidBlueTop", &Dropper_Manager::Girl_SolidBlueTop);
    b.op("Boy", &Dropper_Manager::Boy);
    b.op("CheckScore", &Dropper_Manager::CheckScore);
    b.op("RedTweenStop", &Dropper_Manager::RedTweenStop);
    b.op("BlueTweenStop", &Dropper_Manager::BlueTweenStop);
    b.op("YellowTweenStop", &Dropper_Manager::YellowTweenStop);
    b.op("GreenTweenStop", &Dropper_Manager::GreenTweenStop);
    b.op("EndGame", &Dropper_Manager::EndGame);
}

SprayObjects Dropper_Manager::sprays() const {
    return {redSpray.get(), greenSpray.get(), yellowSpray.get(), blueSpray.get()};
}

void Dropper_Manager::started() {
    // The hint reads activeColor when it is asked, so it follows the selected spray; a colour
    // other than red, blue or green falls to yellow. A treated patient has a disabled button and
    // gives no hint.
    hint().answer([this]() -> zb::Object* {
        zb::Button* b = activeColor == "red"     ? redTounges.get()
                        : activeColor == "blue"  ? blueTounges.get()
                        : activeColor == "green" ? greenTounges.get()
                                                 : yellowTounges.get();
        return b && b->enabled() ? b->object() : nullptr;
    });
    // Starting with red gives activeColor a value before the first patient is tapped.
    Red_Spray_Pressed();
}

// Resets the sprays before selecting one; in the other order the reset would undo the selection.
// The colour is stored too, since treat and the hint read activeColor, not the sprays.
void Dropper_Manager::press(Spray s, const char* colour) {
    ResetSprayPositions();
    selectSpray(kPatientRack, sprays(), s);
    activeColor = colour;
    feedback().asking(colour);
}

void Dropper_Manager::Red_Spray_Pressed() { press(Spray::Red, "red"); }
void Dropper_Manager::Green_Spray_Pressed() { press(Spray::Green, "green"); }
void Dropper_Manager::Yellow_Spray_Pressed() { press(Spray::Yellow, "yellow"); }
void Dropper_Manager::Blue_Spray_Pressed() { press(Spray::Blue, "blue"); }
void Dropper_Manager::ResetSprayPositions() { resetSprays(kPatientRack, sprays()); }

void Dropper_Manager::treat(const char* needs, zb::Weak<zb::Button>& button, zb::Weak<zb::Picture>& texture,
                            const char* happy, zb::Weak<zb::PositionTween>& tween, const char* stopOp) {
    // A wrong colour leaves the button enabled and the score alone, so the patient can be tried
    // again with another spray.
    if (activeColor != needs) {
        feedback().wrong();
        return;
    }
    // Disabling the button keeps a treated patient from being tapped and counted twice.
    if (auto* b = button.get()) b->setEnabled(false);
    // Must come before CheckScore, which compares the new total with kPatients.
    ++score;
    CheckScore();
    if (auto* t = texture.get()) t->setTexture(happy);
    if (auto* t = tween.get()) t->playForward();
    // The tween is switched off by time, kHopTime after it starts, through the op named by stopOp.
    callLater(stopOp, kHopTime);
}

void Dropper_Manager::Girl_OrangeTop() {
    // With the blue spray active, a tap here disables blueTounges, adds one to score and shows
    // Patients/Girl_3_happy; with another spray it is just a wrong answer.
    treat("blue", blueTounges, blueBookTexure, "Patients/Girl_3_happy", blueTween, "BlueTweenStop");
}
void Dropper_Manager::Girl_BlueAndYellowTop() {
    treat("yellow", yellowTounges, yellowBookTexture, "Patients/Girl_2_happy", yellowTween, "YellowTweenStop");
}
void Dropper_Manager::Girl_SolidBlueTop() {
    treat("red", redTounges, redBookTexture, "Patients/Girl_1_happy", redTween, "RedTweenStop");
}
void Dropper_Manager::Boy() {
    treat("green", greenTounges, greenBookTexture, "Patients/Boy_2_happy", greenTween, "GreenTweenStop");
}

void Dropper_Manager::CheckScore() {
    if (auto* s = soundfx.get()) s->play();
    // The win is put off by kEndDelay because treat sets the last patient's picture and hop after
    // this call.
    if (score == kPatients) callLater("EndGame", kEndDelay);
}

// Each colour has its own stop op because callLater is given just a name here, with no way to say
// which tween is meant.
void Dropper_Manager::RedTweenStop() {
    if (auto* t = redTween.get()) t->setEnabled(false);
}
void Dropper_Manager::BlueTweenStop() {
    if (auto* t = blueTween.get()) t->setEnabled(false);
}
void Dropper_Manager::YellowTweenStop() {
    if (auto* t = yellowTween.get()) t->setEnabled(false);
}
void Dropper_Manager::GreenTweenStop() {
    if (auto* t = greenTween.get()) t->setEnabled(false);
}

void Dropper_Manager::EndGame() { feedback().win(0, "UserCompletedAMiniGame"); }
