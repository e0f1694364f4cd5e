// The base of every draggable item. The pointer router picks it up (through the Collider on
// its object), moves it with the finger that picked it up, and drops it. Subclasses override
// the steps and call the base step before or after their own code, or skip it:
//   firstFrame()     runs in started() (a subclass overriding started() calls Draggable::started())
//   dragStart()      base: switches the own Collider off
//   follow(delta)    base: moves the object by the finger's world delta
//   release(under)   base: switches the own Collider back on and, when the parent's Grid asks
//                    for it (layOutOnRelease), lays that grid out again. `under` is the topmost object with
//                    an enabled Collider under the finger (the item and its children excluded),
//                    or null. Skipping the base step leaves the item impossible to pick up again.
// While dragged the item draws on top of everything else. A disabled Draggable is not picked up.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/vec.h"

namespace zb {

class Collider;

// Added to the depth of everything on a dragged item while it is dragged.
constexpr int kDragDepthBoost = 1000000;

class Draggable : public Component {
public:
    static void bind(Binder<Draggable>& b);

    void started() override { firstFrame(); }

    virtual void firstFrame() {}
    virtual void dragStart();
    virtual void follow(const Vec3& worldDelta);
    virtual void release(Object* under);

    bool dragging() const { return dragging_; }
    // World position of the object when the current (or last) drag began.
    Vec3 startPosition() const { return startPosition_; }
    Collider* collider() const;

    // Router side: begin and end a drag (the steps above run inside).
    void beginDrag();
    void endDrag(Object* under);

private:
    bool dragging_ = false;
    Vec3 startPosition_;
};

// The depth added to whatever is drawn on this object: kDragDepthBoost when it or a parent is
// being dragged, else 0.
int dragDepthBoost(const Object& o);

}  // namespace zb
