/*
 * Colours a lolly when it is tapped with the paint it needs. The four press methods differ just in
 * colour, picture and texture, and share paint, which tests the tap, changes the picture and calls
 * CheckScore. The set of finished colours serves both to ignore repeated taps and to steer the
 * hint.
 */
#include "minigames/arctic/lollies_flavour_manager.h"

void LolliesFlavour_Manager::bind(zb::Binder<LolliesFlavour_Manager>& b) {
    b.inherit<BrushColouringGame>();
    b.field("star", &LolliesFlavour_Manager::star);
    b.field("rocket", &LolliesFlavour_Manager::rocket);
    b.field("heart", &LolliesFlavour_Manager::heart);
    b.field("face", &LolliesFlavour_Manager::face);
    b.op("StarPressed", &LolliesFlavour_Manager::StarPressed);
    b.op("RocketPressed", &LolliesFlavour_Manager::RocketPressed);
    b.op("HeartPressed", &LolliesFlavour_Manager::HeartPressed);
    b.op("FacePressed", &LolliesFlavour_Manager::FacePressed);
}

void LolliesFlavour_Manager::paint(const std::string& color, zb::Weak<zb::Picture>& lolly, const std::string& texture) {
    // A lolly already coloured is done: tapping it again neither counts nor is wrong, so four
    // taps on one lolly cannot win the game.
    if (coloured_.count(color)) return;
    // The hint gets a function, not a fixed name, so its answer follows activeColor and coloured_
    // as they change. With blue paint it names "RocketPressed" until the rocket is coloured. The
    // colours here must agree with those the press methods pass to paint.
    hint().answerButton([this] {
        const std::string& c = activeColor;
        return std::string(coloured_.count(c) ? ""
                           : c == "yellow"    ? "StarPressed"
                           : c == "blue"      ? "RocketPressed"
                           : c == "red"       ? "HeartPressed"
                           : c == "green"     ? "FacePressed"
                                              : "");
    });
    if (!paintIs(color)) return;
    // A missing picture does not stop the lolly from being recorded and scored.
    if (auto* p = lolly.get()) p->setTexture(texture);
    coloured_.insert(color);
    CheckScore();
}

void LolliesFlavour_Manager::StarPressed() { paint("yellow", star, "Textures/Lollies/star_color"); }
void LolliesFlavour_Manager::RocketPressed() { paint("blue", rocket, "Textures/Lollies/rocket_color"); }
void LolliesFlavour_Manager::HeartPressed() { paint("red", heart, "Textures/Lollies/heart_color"); }
void LolliesFlavour_Manager::FacePressed() { paint("green", face, "Textures/Lollies/face_color"); }
