#include "platform/ui/hit_test.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/collider.h"
#include "platform/ui/draggable.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/toggle.h"
#include "platform/ui/visual.h"

namespace zb {

namespace {

struct Area {
    Rect rect;
    int depth = 0;
};

bool runningPressable(const Object& o) {
    auto* b = o.get<Button>();
    auto* t = o.get<Toggle>();
    return (b && b->running()) || (t && t->running());
}

// A button or toggle switched off is not hit at all (unless the object is also draggable).
bool switchedOffPressable(const Object& o) {
    auto* b = o.get<Button>();
    auto* t = o.get<Toggle>();
    if (!b && !t) return false;
    if (runningPressable(o)) return false;
    auto* d = o.get<Draggable>();
    return !(d && d->running());
}

// The hit area of one object, if it has one that counts for this query.
bool areaOf(const Object& o, const HitQuery& q, Area& out) {
    int boost = dragDepthBoost(o);
    if (switchedOffPressable(o)) return false;
    if (auto* c = o.get<Collider>()) {
        bool on = c->running();
        if (!on && q.draggedBlock && boost != 0 && c->alive()) {
            auto* d = o.get<Draggable>();
            on = d && d->dragging();
        }
        if (!on) return false;
        out = {c->worldRect(), c->hitDepth() + boost};
        return true;
    }
    if (runningPressable(o)) {
        auto* v = o.get<Visual>();
        out = {visualRect(o), (v ? v->depth : 0) + boost};
        return true;
    }
    if (auto* s = o.get<ScrollList>(); s && s->running()) {
        out = {s->viewRect(), s->depth + boost};
        return true;
    }
    return false;
}

}  // namespace

Object* hitTest(Engine& engine, const HitQuery& q) {
    Object* best = nullptr;
    int bestDepth = 0;
    engine.forEachObject([&](Object& o) {
        if (!o.alive() || o.pendingDestroy() || !o.isActiveInTree()) return;
        if (q.exclude && o.isDescendantOf(q.exclude)) return;
        Area a;
        if (!areaOf(o, q, a) || a.rect.empty() || !a.rect.contains(q.point)) return;
        if (clippedByScrollList(o)) return;
        // Later in tree order wins ties, so >=.
        if (!best || a.depth >= bestDepth) {
            best = &o;
            bestDepth = a.depth;
        }
    });
    return best;
}

}  // namespace zb
