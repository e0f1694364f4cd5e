// The feeding items of the doctor pack: dropped on the surface with their target marker they
// call their manager and are used up; any other release, over nothing included, sends them
// back as a wrong answer. `Manager` provides CheckScore() (or the item overrides feed()) and the
// name of the items' manager field; a manager that is full() sends items back once it has the
// number it asked for, neither counted nor wrong.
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
class FeedingDrag : public zb::Draggable {
public:
    static void bind(zb::Binder<FeedingDrag>& b) {
        b.template inherit<zb::Draggable>();
        b.template field("startPos", &FeedingDrag::startPos);
        b.template field(Manager::kItemRef, &FeedingDrag::managerRef);
    }

    zb::Vec3 startPos;             // local position when the scene started
    zb::Weak<Manager> managerRef;  // the scene's manager (scene)

    void firstFrame() override { startPos = object()->localPosition(); }

    void release(zb::Object* under) override {
        if (under && under->get<Marker>()) {
            Manager* m = managerRef.get();
            if (m && m->full()) {
                object()->setLocalPosition(startPos);
                zb::Draggable::release(under);
                return;
            }
            if (m) feed(*m);
            else itemWithoutManager(*this);
            object()->destroy();
            Feedback(*this).rightQuietly();
            return;
        }
        object()->setLocalPosition(startPos);
        itemMistake(*this, markedPlace<Marker>(engine()));
        zb::Draggable::release(under);
    }

protected:
    virtual void feed(Manager& m) {
        if constexpr (requires { m.CheckScore(); }) m.CheckScore();
    }
};
