/*
 * Asks for a random number of marshmallows and lines them up along the stick as they are dropped.
 * The manager holds the number, the score and the geometry of the stick; the marshmallow checks
 * its drop, has itself counted and moves to the place the manager works out. Reaching the number
 * queues both the win and the end of the fire.
 */
#include "minigames/arctic/marshmellow_manager.h"

#include <algorithm>
#include <string>

#include "minigames/doctor/surface_cookie.h"
#include "platform/core/object.h"
#include "platform/ui/picture.h"

namespace {

constexpr float kMarshmallowWidth = 120;  // as the scene draws them
constexpr CountingTask kTask{"Lines/UserMessages/Count/Marshmellow_1", "Lines/UserMessages/Count/Marshmellow_2"};

}  // namespace

void Marshmellow_Manager::bind(zb::Binder<Marshmellow_Manager>& b) {
    b.field("score", &Marshmellow_Manager::score);
    b.field("requiredMarshmellows", &Marshmellow_Manager::requiredMarshmellows);
    b.field("gameMesage", &Marshmellow_Manager::gameMesage);
    b.field("fire", &Marshmellow_Manager::fire);
    b.field("narration", &Marshmellow_Manager::narration);
    b.op("CheckScore", &Marshmellow_Manager::CheckScore);
    b.op("PlayUserMessage", &Marshmellow_Manager::PlayUserMessage);
    b.op("EndGame", &Marshmellow_Manager::EndGame);
    b.op("StopFire", &Marshmellow_Manager::StopFire);
}

void Marshmellow_Manager::started() {
    // The + 1 makes kMost a possible draw; placeOnStick relies on the number never exceeding
    // kMost.
    requiredMarshmellows = engine().random().range(kFewest, kMost + 1);
    if (auto* l = gameMesage.get()) l->setText("ADD " + std::to_string(requiredMarshmellows) + " Marshmallows to the STICK");
    PlayUserMessage();
}

void Marshmellow_Manager::PlayUserMessage() {
    // A narration still being spoken is cut off before the new one starts.
    stopRoutines();
    feedback().asking(std::to_string(requiredMarshmellows));
    startRoutine(sayCountingTask(narration, kTask, requiredMarshmellows));
}

void Marshmellow_Manager::CheckScore() {
    if (full()) return;
    ++score;
    feedback().right();
    feedback().point(kPraiseDelay);
    if (score != requiredMarshmellows) return;
    callLater("EndGame", kWinDelay);
    // Both delays run from this same moment, so the fire goes out 0.2 after EndGame is due, not
    // 0.9 after it.
    callLater("StopFire", kFireOutDelay);
}

zb::Vec3 Marshmellow_Manager::placeOnStick(const zb::Object& stick, int n) const {
    zb::Vec3 at = stick.worldPosition();
    auto* picture = stick.get<zb::Picture>();
    const float length = picture ? picture->shownWidth() : kMarshmallowWidth * kMost;
    // Spreads kMost centres from half a marshmallow inside the left end to half inside the right.
    // At a length of 840 the step is 720 / 6 = 120, so number 1 sits at -360 from the middle and
    // number 7 at +360. A shorter stick gives a step below the width, and neighbours overlap.
    const float step = (length - kMarshmallowWidth) / (kMost - 1);
    // An n below 1 is treated as the first place.
    at.x += -length / 2 + kMarshmallowWidth / 2 + step * static_cast<float>(std::max(n, 1) - 1);
    return at;
}

void Marshmellow_Manager::EndGame() { feedback().win(0, "WinDanceWren"); }

void Marshmellow_Manager::StopFire() {
    if (auto* f = fire.get()) f->setActive(false);
}

void Drag_Marshmellow::bind(zb::Binder<Drag_Marshmellow>& b) {
    b.inherit<ArcticDrag>();
    b.field("marshmellowRef", &Drag_Marshmellow::marshmellowRef);
}

void Drag_Marshmellow::release(zb::Object* under) {
    if (under && under->get<Surface_Cookie>()) {
        Marshmellow_Manager* m = marshmellowRef.get();
        if (!m) {
            engine().log().warn("Drag_Marshmellow: no marshmellowRef to report to");
            return;
        }
        // Must be asked before CheckScore: the marshmallow that completes the number makes full()
        // true and would otherwise be sent back itself.
        if (m->full()) {  // not counted: back where it came from
            object()->setLocalPosition(startPos);
            zb::Draggable::release(under);
            return;
        }
        m->CheckScore();
        // The score already includes this marshmallow, so it serves as its number on the stick.
        object()->setWorldPosition(m->placeOnStick(*under, m->score));
        return;  // no kit release: it stays on the stick, locked
    }
    returnWithMistake();
    zb::Draggable::release(under);
}

zb::Object* Drag_Marshmellow::rightPlace() const {
    return firstPlace([](const zb::Object& o) { return o.get<Surface_Cookie>() != nullptr; });
}
