/*
 * Turns each frame's pointer events into drags, scrolls and clicks. Every finger has its own
 * PointerState, filled by onDown() from what it hits: a draggable wins outright, otherwise a
 * pressable and a scroll list above it may both be remembered. onMove() then either moves the
 * dragged item or, past a small distance, turns the press into a scroll; onUp() finishes whichever
 * gesture it became. The state holds weak references, so each step asks again whether its target
 * still exists.
 */
#include "platform/ui/pointer_router.h"

#include <cmath>

#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/draggable.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/toggle.h"

namespace zb {

namespace {

Pressable* pressableOf(Component* c) { return c ? dynamic_cast<Pressable*>(c) : nullptr; }

Component* runningPressable(Object& o) {
    if (auto* b = o.get<Button>(); b && b->running()) return b;
    if (auto* t = o.get<Toggle>(); t && t->running()) return t;
    return nullptr;
}

// Starts at the object itself and passes over lists that are not running, so an outer list can
// still take the scroll.
ScrollList* scrollListAbove(Object* o) {
    for (; o; o = o->parent())
        if (auto* s = o->get<ScrollList>(); s && s->running()) return s;
    return nullptr;
}

}  // namespace

void PointerRouter::handleInput(Engine& e) {
    Camera cam = Camera::of(e);
    // Events hold screen pixels with the origin at the top left.
    for (const PointerEvent& ev : e.input().frameEvents()) {
        // World y points up while screen y points down, hence the flip: on a screen 1920 high, an
        // event at y = 100 becomes 1820.
        Vec3 p = cam.screenToWorld({ev.x, e.screenHeight() - ev.y, 0});
        auto it = pointers_.find(ev.pointer);
        switch (ev.kind) {
            case PointerEvent::Kind::Down:
                if (it != pointers_.end()) {  // a lost Up: finish the old gesture first
                    onUp(e, it->second, p);
                    pointers_.erase(it);
                }
                onDown(e, ev.pointer, p);
                break;
            case PointerEvent::Kind::Move:
                if (it != pointers_.end()) onMove(e, it->second, p);
                break;
            case PointerEvent::Kind::Up:
                if (it != pointers_.end()) {
                    // The final position is handled as a move first, so a dragged item is in place
                    // before the drop. This move can also cross the scroll distance, in which case
                    // the release ends a scroll instead of clicking.
                    onMove(e, it->second, p);
                    onUp(e, it->second, p);
                    pointers_.erase(ev.pointer);
                }
                break;
        }
    }
}

bool PointerRouter::draggedByAnother(const Draggable* d) const {
    for (auto& [id, s] : pointers_)
        if (s.drag.get() == d) return true;
    return false;
}

void PointerRouter::onDown(Engine& e, int id, const Vec3& p) {
    PointerState s;
    s.down = s.last = p;
    // Dragged items block here although their colliders are off; without that, a second finger
    // would press whatever lies beneath.
    Object* hit = hitTest(e, {p, nullptr, true});
    if (hit) {
        auto* d = hit->get<Draggable>();
        if (d && (d->dragging() || draggedByAnother(d))) {
            pointers_[id] = s;  // on an item another finger drags: this finger does nothing
            return;
        }
        if (d && d->running()) {
            s.drag = Weak<Draggable>(d);
            // Stored before beginDrag() runs the overridable steps, so the drag is already on
            // record while they run.
            pointers_[id] = s;
            d->beginDrag();
            return;
        }
        if (Component* c = runningPressable(*hit)) {
            s.pressed = Weak<Component>(c);
            s.pressedObject = Weak<Object>(hit);
            pressableOf(c)->pressBegin();
        }
        // Remembered even when a button was pressed, because the finger may still turn out to be
        // scrolling.
        if (ScrollList* list = scrollListAbove(hit)) s.scroll = Weak<ScrollList>(list);
    }
    pointers_[id] = s;
}

void PointerRouter::onMove(Engine&, PointerState& s, const Vec3& p) {
    Vec3 delta = p - s.last;
    s.last = p;
    if (Draggable* d = s.drag.get()) {
        // The drag may have ended by other means while the finger is still down; the item then no
        // longer follows it.
        if (d->dragging()) d->follow(delta);
        return;
    }
    ScrollList* list = s.scroll.get();
    if (!list) return;
    if (!s.scrolling) {
        Vec3 moved = p - s.down;
        // Distance counts in both directions, so a sideways move also ends the press, though the
        // list is moved by y alone.
        if (std::hypot(moved.x, moved.y) <= kScrollSlop) return;
        s.scrolling = true;
        // The press ends without a click, and clearing it keeps onUp() from ending it again.
        if (Pressable* pr = pressableOf(s.pressed.get())) pr->pressEnd();
        s.pressed = nullptr;
        list->dragBegin();
        delta = p - s.down;  // the slop counts: the rows catch up with the finger
    }
    list->dragBy(delta.y);
}

void PointerRouter::onUp(Engine& e, PointerState& s, const Vec3& p) {
    if (Draggable* d = s.drag.get()) {
        if (d->dragging()) {
            // Tested before endDrag(), with the item and its children excluded, so the result is
            // what lies beneath it. Other dragged items do not block here.
            Object* under = hitTest(e, {p, d->object(), false});
            d->endDrag(under);
        }
        return;
    }
    if (s.scrolling) {
        if (ScrollList* list = s.scroll.get()) list->dragEnd();
        return;
    }
    Component* c = s.pressed.get();
    Pressable* pr = pressableOf(c);
    // The finger pressed nothing, the press became a scroll, or the pressed component is gone.
    if (!pr) return;
    pr->pressEnd();
    Object* hit = hitTest(e, {p, nullptr, true});
    // A click needs the finger to come up over the object it went down on, with the same component
    // still running after pressEnd().
    if (hit && hit == s.pressedObject.get() && c->running()) pr->click();
}

void PointerRouter::releaseAll(Engine& e) {
    // The states are moved out first, so code called from onUp() sees no active pointers. Each
    // gesture ends at the finger's last known position.
    auto all = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, s] : all) onUp(e, s, s.last);
}

}  // namespace zb
