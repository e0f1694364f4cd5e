/*
 * Asks for a random number of ice cubes and counts them into the glass until that number is
 * reached. The manager draws the number at the start, shows and speaks it, and keeps the score. A
 * dropped cube asks the manager whether the glass is full, reports itself, and uses the new score
 * to find its place in the glass.
 */
#include "minigames/arctic/make_drink_manager.h"

#include <string>

#include "minigames/doctor/surface_cookie.h"
#include "platform/core/object.h"
#include "platform/ui/collider.h"
#include "platform/ui/picture.h"

namespace {

constexpr CountingTask kTask{"Lines/UserMessages/Count/MakeDrink_1", "Lines/UserMessages/Count/MakeDrink_2"};

}  // namespace

void MakeDrink_Manager::bind(zb::Binder<MakeDrink_Manager>& b) {
    b.field("score", &MakeDrink_Manager::score);
    b.field("scoreLabel", &MakeDrink_Manager::scoreLabel);
    b.field("gameMessage", &MakeDrink_Manager::gameMessage);
    b.field("requiredIce", &MakeDrink_Manager::requiredIce);
    b.field("soundfx", &MakeDrink_Manager::soundfx);
    b.field("narration", &MakeDrink_Manager::narration);
    b.op("CheckScore", &MakeDrink_Manager::CheckScore);
    b.op("PlayUserMessage", &MakeDrink_Manager::PlayUserMessage);
    b.op("EndGame", &MakeDrink_Manager::EndGame);
}

void MakeDrink_Manager::started() {
    // The + 1 lets kMost itself be drawn. The number has to be set before the label text and
    // PlayUserMessage, which both read it.
    requiredIce = engine().random().range(kFewest, kMost + 1);
    if (auto* l = gameMessage.get()) l->setText("ADD " + std::to_string(requiredIce) + " Ice Cubes To the DRINK");
    if (auto* l = scoreLabel.get()) l->setText("0");
    PlayUserMessage();
}

void MakeDrink_Manager::PlayUserMessage() {
    // Ends a narration still running, so that two never speak over each other.
    stopRoutines();
    feedback().asking(std::to_string(requiredIce));
    startRoutine(sayCountingTask(narration, kTask, requiredIce));
}

void MakeDrink_Manager::CheckScore() {
    if (score >= requiredIce) return;
    ++score;
    if (auto* l = scoreLabel.get()) l->setText(std::to_string(score));
    if (auto* s = soundfx.get()) s->play();
    feedback().fireworks();
    feedback().chime(kChimeDelay);
    feedback().point(kPraiseDelay);
    if (score == requiredIce) callLater("EndGame", kWinDelay);
}

void MakeDrink_Manager::EndGame() { feedback().win(0, "WinDance"); }

void Drag_iceCube::bind(zb::Binder<Drag_iceCube>& b) {
    b.inherit<ArcticDrag>();
    b.field("makeDrinkRef", &Drag_iceCube::makeDrinkRef);
}

void Drag_iceCube::release(zb::Object* under) {
    // The kit's release comes first because settleInGlass later switches the collider off, which
    // has to be the last word for a settled cube.
    zb::Draggable::release(under);
    auto* m = makeDrinkRef.get();
    // Tested before CheckScore, which would ignore the extra cube without sending it back.
    if (under && under->get<Surface_Cookie>() && m && m->full()) {
        object()->setLocalPosition(startPos);  // not counted: back where it came from
    } else if (under && under->get<Surface_Cookie>()) {
        if (m) m->CheckScore();
        else engine().log().warn("Drag_iceCube: no makeDrinkRef to report the cube to");
        // Read after CheckScore has raised the score, so the first cube gets n = 1. Without a
        // manager the cube takes the first place.
        settleInGlass(*under, m ? m->score : 1);
    } else {
        returnWithMistake();
    }
}

void Drag_iceCube::settleInGlass(zb::Object& glass, int n) {
    const auto* picture = glass.get<zb::Picture>();
    const float w = picture ? picture->shownWidth() : 300, h = picture ? picture->shownHeight() : 400;
    // With n = 5 both layer and place are 1: the middle of the second layer. In a glass of 300 by
    // 400 that is 15 right of the centre, as odd layers are shifted, and 68 below it (-132 + 64).
    // n must be at least 1.
    const int layer = (n - 1) / 3, place = (n - 1) % 3;
    const zb::Vec3 at = glass.worldPosition();
    object()->setLocalScale({kInGlass, kInGlass, 1});
    object()->setWorldPosition({at.x + (static_cast<float>(place) - 1) * w * 0.24f + (layer % 2 ? w * 0.05f : 0),
                                at.y - h * 0.33f + static_cast<float>(layer) * h * 0.16f, at.z});
    if (auto* c = object()->get<zb::Collider>()) c->setEnabled(false);
    setEnabled(false);
}

zb::Object* Drag_iceCube::rightPlace() const {
    return firstPlace([](const zb::Object& o) { return o.get<Surface_Cookie>() != nullptr; });
}
