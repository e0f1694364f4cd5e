#include "minigames/doctor/xray_manager.h"

#include "platform/core/engine.h"

void Xray_Manager::bind(zb::Binder<Xray_Manager>& b) {
    b.field("soundfx", &Xray_Manager::soundfx);
    b.field("score", &Xray_Manager::score);
    b.op("CheckScore", &Xray_Manager::CheckScore);
}

void Xray_Manager::CheckScore() {
    if (auto* s = soundfx.get()) s->play();
    ++score;
    feedback().point();
    if (score == kItems) feedback().win(0, "UserCompletedAMiniGame");
}

void Drag_Cookie::bind(zb::Binder<Drag_Cookie>& b) {
    b.inherit<PlacingDrag>();
    b.field("offset", &Drag_Cookie::offset);
    b.field("child", &Drag_Cookie::child);
}

void Drag_Cookie::dragStart() {
    if (zb::Object* c = child.get()) {
        zb::Vec3 p = c->localPosition();
        // The halving is integer division, done before the cast: an offset of 15 puts the child at
        // x 15, y 7. Its z is kept.
        c->setLocalPosition({static_cast<float>(offset), static_cast<float>(offset / 2), p.z});
    }
    engine().log().info("moving");
    PlacingDrag::dragStart();
}

void Drag_Cookie::release(zb::Object* under) {
    if (zb::Object* c = child.get()) c->setLocalPosition({0, 0, 0});
    PlacingDrag::release(under);
}
