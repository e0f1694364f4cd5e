// The placing items of the doctor pack: a part dragged onto the surface that carries its
// marker is counted by the manager and locked on its own spot; any other release sends it back
// as a wrong answer. `Manager` provides CheckScore() and the name of the items' manager field.
#pragma once
#include "framework/feedback.h"
#include "minigames/doctor/item_feedback.h"
#include "minigames/doctor/marker_surface.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/core/vec.h"
#include "platform/ui/draggable.h"

template <class Manager, class Marker>
class PlacingDrag : public zb::Draggable {
public:
    static void bind(zb::Binder<PlacingDrag>& b) {
        b.template inherit<zb::Draggable>();
        b.template field("startPos", &PlacingDrag::startPos);
        b.template field(Manager::kItemRef, &PlacingDrag::managerRef);
    }

    zb::Vec3 startPos;             // local position when the scene started
    zb::Weak<Manager> managerRef;  // the scene's manager (scene)

    // The part's own place, in its parent's local space.
    virtual zb::Vec3 spot() const = 0;

    void firstFrame() override { startPos = object()->localPosition(); }

    void release(zb::Object* under) override {
        if (under && under->get<Marker>()) {
            if (Manager* m = managerRef.get()) m->CheckScore();
            else itemWithoutManager(*this);
            zb::Vec3 s = spot();
            object()->setLocalPosition({s.x, s.y, 0});
            Feedback(*this).rightQuietly();
            return;  // no kit release step: the collider stays off and the part stays put
        }
        object()->setLocalPosition(startPos);
        itemMistake(*this, markedPlace<Marker>(engine()));
        zb::Draggable::release(under);
    }
};
