/*
 * Deals the igloos to random places at the start, sizes them to fit, and colours them as the child
 * taps with the right paint. The press methods share paint, which changes the texture, scores
 * through CheckScore and disables the button. The shuffle works in steps that must keep their
 * order: record the places, deal them, choose sizes, then move the igloos.
 */
#include "minigames/arctic/paint_igloo_manager.h"

#include "framework/answer_shuffle.h"
#include "platform/core/object.h"

void PaintIgloo_Manager::bind(zb::Binder<PaintIgloo_Manager>& b) {
    b.inherit<BrushColouringGame>();
    b.field("igloos", &PaintIgloo_Manager::igloos);
    b.field("positionsList", &PaintIgloo_Manager::positionsList);
    b.field("newObjectPosition", &PaintIgloo_Manager::newObjectPosition);
    b.field("positionsToSetScale", &PaintIgloo_Manager::positionsToSetScale);
    b.field("blueIglooTex", &PaintIgloo_Manager::blueIglooTex);
    b.field("redIglooTex", &PaintIgloo_Manager::redIglooTex);
    b.field("greenIglooTex", &PaintIgloo_Manager::greenIglooTex);
    b.field("yellowIglooTex", &PaintIgloo_Manager::yellowIglooTex);
    b.field("blue", &PaintIgloo_Manager::blue);
    b.field("red", &PaintIgloo_Manager::red);
    b.field("green", &PaintIgloo_Manager::green);
    b.field("yellow", &PaintIgloo_Manager::yellow);
    b.op("BlueIglooPressed", &PaintIgloo_Manager::BlueIglooPressed);
    b.op("RedIglooPressed", &PaintIgloo_Manager::RedIglooPressed);
    b.op("GreenIglooPressed", &PaintIgloo_Manager::GreenIglooPressed);
    b.op("YellowIglooPressed", &PaintIgloo_Manager::YellowIglooPressed);
    b.op("TryAgain", &PaintIgloo_Manager::TryAgain);
    b.op("CorrectAnswer", &PaintIgloo_Manager::CorrectAnswer);
    b.op("RandomizeObjectPositions", &PaintIgloo_Manager::RandomizeObjectPositions);
}

void PaintIgloo_Manager::started() {
    // Builds the name of the press method from the paint in use: "red" becomes "Red" and then
    // "RedIglooPressed". The result has to match a name given to b.op in bind, and the capital is
    // worked out for a lower-case ASCII letter.
    hint().answerButton([this] {
        std::string c = activeColor;
        if (!c.empty()) c[0] = char(c[0] - 'a' + 'A');
        return c.empty() ? c : c + "IglooPressed";
    });
    BrushColouringGame::started();
    RandomizeObjectPositions();
}

void PaintIgloo_Manager::RandomizeObjectPositions() {
    // The loop below writes one place per igloo by index, so a shorter list would be written past
    // its end.
    if (positionsToSetScale.size() < igloos.size()) {
        engine().log().error("PaintIgloo_Manager: positionsToSetScale holds fewer places than igloos; nothing moves");
        return;
    }
    // Place i is where igloo i stands at this moment, so kPlaceScales fits the places as long as
    // the igloos are still where the scene put them.
    for (size_t i = 0; i < igloos.size(); ++i)
        if (igloos[i]) positionsToSetScale[i] = igloos[i]->worldPosition();
    // If no places are dealt, the igloos keep both their positions and their sizes.
    if (!dealPlaces(engine(), "PaintIgloo_Manager", igloos, positionsList, newObjectPosition)) return;
    for (size_t i = 0; i < igloos.size(); ++i) {
        // The first place the dealt position equals decides the size (places 0 and 1 alike).
        float s = kPlaceScales[3];
        for (size_t place = 0; place < 3 && place < positionsToSetScale.size(); ++place)
            if (newObjectPosition[i] == positionsToSetScale[place]) {
                s = kPlaceScales[place];
                break;
            }
        igloos[i]->setLocalScale({s, s, s});
    }
    for (size_t i = 0; i < igloos.size(); ++i) igloos[i]->setWorldPosition(newObjectPosition[i]);
}

void PaintIgloo_Manager::paint(const std::string& color, zb::Weak<zb::Picture>& tex, zb::Weak<zb::Button>& button) {
    if (!paintIs(color)) return;
    // The colour is part of the texture's name: "blue" loads igloo_blue_painted. A missing picture
    // is skipped and the igloo still scores.
    if (auto* p = tex.get()) p->setTexture("Textures/PaintIgloo/igloo_" + color + "_painted");
    CheckScore();
    // With its button off, a painted igloo cannot be tapped again and scored twice.
    if (auto* b = button.get()) b->setEnabled(false);
}

void PaintIgloo_Manager::BlueIglooPressed() { paint("blue", blueIglooTex, blue); }
void PaintIgloo_Manager::RedIglooPressed() { paint("red", redIglooTex, red); }
void PaintIgloo_Manager::GreenIglooPressed() { paint("green", greenIglooTex, green); }
void PaintIgloo_Manager::YellowIglooPressed() { paint("yellow", yellowIglooTex, yellow); }

void PaintIgloo_Manager::TryAgain() { feedback().wrong(); }

void PaintIgloo_Manager::CorrectAnswer() {
    feedback().point();
    feedback().win(0, "UserCompletedAMiniGame");
}
