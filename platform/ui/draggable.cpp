/*
 * Runs one drag of an item from pick-up to drop. beginDrag() notes where the item stood and calls
 * dragStart(); follow() shifts it by each delta; endDrag() calls release(), which can make the
 * parent's Grid lay out again using the noted start.
 */
#include "platform/ui/draggable.h"

#include "platform/core/object.h"
#include "platform/ui/collider.h"
#include "platform/ui/grid.h"

namespace zb {

void Draggable::bind(Binder<Draggable>&) {}

Collider* Draggable::collider() const { return object()->get<Collider>(); }

void Draggable::dragStart() {
    if (Collider* c = collider()) c->setEnabled(false);
}

void Draggable::follow(const Vec3& d) {
    Object* o = object();
    o->setWorldPosition(o->worldPosition() + Vec3{d.x, d.y, 0});
}

void Draggable::release(Object*) {
    if (Collider* c = collider()) c->setEnabled(true);
    Object* parent = object()->parent();
    Grid* grid = parent ? parent->get<Grid>() : nullptr;
    if (grid && grid->running() && grid->layOutOnRelease) grid->repositionAfterDrop(*object(), startPosition_);
}

void Draggable::beginDrag() {
    dragging_ = true;
    // Noted before dragStart(), so an override that moves the object there does not alter the
    // start handed to the grid.
    startPosition_ = object()->worldPosition();
    dragStart();
}

void Draggable::endDrag(Object* under) {
    dragging_ = false;
    release(under);
}

int dragDepthBoost(const Object& o) {
    // The walk includes the parents, so children rise with a dragged item; the first dragged one
    // found ends it, so boosts do not add up.
    for (const Object* p = &o; p; p = p->parent())
        if (auto* d = p->get<Draggable>(); d && d->dragging()) return kDragDepthBoost;
    return 0;
}

}  // namespace zb
