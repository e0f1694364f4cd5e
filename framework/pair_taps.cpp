/*
 * Runs one try through references to the manager's own fields, so it keeps no state itself. take
 * counts the taps and returns true at the second; the manager then compares with same() and ends
 * the try with clearPair or reset. Both set the count back to 0, and until then further taps are
 * ignored.
 */
#include "framework/pair_taps.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/tweens.h"

namespace {

void setWobble(zb::Object& item, bool on) {
    if (auto* t = item.get<zb::RotationTween>()) t->setEnabled(on);
}

void setButton(zb::Object& item, bool on) {
    if (auto* b = item.get<zb::Button>()) b->setEnabled(on);
}

zb::Vec3 touchOn(zb::Engine& e, const zb::Object& item) {
    zb::Vec3 p;
    if (zb::touchPoint(e, true, p)) return p;
    return item.worldPosition();
}

}  // namespace

bool PairTaps::take(zb::Engine& e, zb::Object& item, const std::string& id) {
    ++selected_;
    if (selected_ == 1) {
        setWobble(item, true);
        // With its button off the first item cannot be tapped again and end up paired with itself.
        setButton(item, false);
        firstId_ = id;
        first_ = &item;
        firstTouch_ = touchOn(e, item);
        return false;
    }
    if (selected_ != 2) return false;
    setButton(item, false);
    secondId_ = id;
    second_ = &item;
    secondTouch_ = touchOn(e, item);
    return true;
}

void PairTaps::clearPair(zb::Engine& e) {
    e.instantiate("Prefabs/Fireworks", firstTouch_);
    e.instantiate("Prefabs/Fireworks", secondTouch_);
    if (zb::Object* o = first_.get()) o->destroy();
    if (zb::Object* o = second_.get()) o->destroy();
    selected_ = 0;
}

void PairTaps::reset() {
    for (zb::Object* o : {first_.get(), second_.get()}) {
        if (!o) continue;
        setWobble(*o, false);
        setButton(*o, true);
        o->setLocalRotation({0, 0, 0});
    }
    // Only the count marks a try as over; first_ and second_ still point at the last items.
    selected_ = 0;
}
