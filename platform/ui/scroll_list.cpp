/*
 * Keeps rows stacked under a content object and scrolls by moving that object, not the rows.
 * Adding, inserting, clearing and scrolling all end in place(), which lays out the live children
 * in sibling order. Dragging moves the content at once and animate measures its speed, which
 * becomes the glide after release.
 */
#include "platform/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace zb {

namespace {
constexpr float kStopSpeed = 5;  // world units per second below which a glide stops
}

void ScrollList::bind(Binder<ScrollList>& b) {
    b.field("rowTemplate", &ScrollList::rowTemplate);
    b.field("rowHeight", &ScrollList::rowHeight);
    b.field("viewHeight", &ScrollList::viewHeight);
    b.field("width", &ScrollList::width);
    b.field("friction", &ScrollList::friction);
    b.field("depth", &ScrollList::depth);
    b.op("clear", &ScrollList::clear);
}

Object* ScrollList::content() {
    // The cached child counts only while it still hangs under this object; otherwise it is looked
    // up by name or made again.
    if (content_ && content_->alive() && content_->parent() == object()) return content_;
    content_ = object()->child("content");
    if (!content_) content_ = engine().createObject("content", object());
    return content_;
}

Object* ScrollList::addRow() {
    Object* c = content();
    Object* r = engine().instantiateUnder(rowTemplate, c);
    if (!r) {
        engine().log().error("ScrollList on '" + object()->path() + "': row template '" + rowTemplate + "' failed");
        return nullptr;
    }
    place();
    return r;
}

Object* ScrollList::insertRow(int index) {
    Object* r = addRow();
    // The new row is already counted here, so rowCount() - 1 is its own place and an index there
    // or beyond needs no move.
    if (!r || index >= rowCount() - 1) return r;
    // The place among the content's children of the row now at `index` (rows going away skipped).
    std::size_t at = 0;
    // `seen` counts live rows while `at` counts all children, because setSiblingIndex needs the
    // raw position. With one dying child ahead of rows A and B, index 1 stops at B with `at` 2. A
    // negative index acts as 0.
    int seen = 0;
    for (auto& ch : content()->children()) {
        if (ch->alive() && !ch->pendingDestroy() && seen++ == std::max(index, 0)) break;
        ++at;
    }
    r->setSiblingIndex(at);
    place();
    return r;
}

void ScrollList::clear() {
    // Outside a frame a destroy happens at once: walk a copy of the rows.
    std::vector<Weak<Object>> rows;
    for (auto& ch : content()->children()) rows.emplace_back(ch.get());
    for (auto& r : rows)
        if (Object* o = r.get()) o->destroy();
    scroll_ = 0;
    velocity_ = 0;
    place();
}

int ScrollList::rowCount() const {
    int n = 0;
    if (content_ && content_->alive())
        for (auto& ch : content_->children())
            if (ch->alive() && !ch->pendingDestroy()) ++n;
    return n;
}

Object* ScrollList::row(int index) const {
    int n = 0;
    if (content_ && content_->alive())
        for (auto& ch : content_->children())
            if (ch->alive() && !ch->pendingDestroy() && n++ == index) return ch.get();
    return nullptr;
}

// Ten rows of 150 in a view of 600 give 900; rows that all fit give 0, which pins the list to the
// top.
float ScrollList::maxScroll() const { return std::max(0.0f, rowCount() * rowHeight - viewHeight); }

void ScrollList::setScroll(float s) {
    scroll_ = std::clamp(s, 0.0f, maxScroll());
    place();
}

void ScrollList::place() {
    Object* c = content();
    c->setLocalPosition({0, scroll_, c->localPosition().z});
    int i = 0;
    for (auto& ch : c->children()) {
        if (!ch->alive() || ch->pendingDestroy()) continue;
        Vec3 p = ch->localPosition();
        // Positions are row centres below the content's origin: with a height of 150 the first two
        // sit at -75 and -225. Dying rows take no slot, so those below close up.
        ch->setLocalPosition({p.x, -(i + 0.5f) * rowHeight, p.z});
        ++i;
    }
}

void ScrollList::dragBegin() {
    held_ = true;
    velocity_ = 0;
    heldMove_ = 0;
    heldTime_ = 0;
}

void ScrollList::dragBy(float dy) {
    heldMove_ += dy;
    setScroll(scroll_ + dy);
}

void ScrollList::dragEnd() {
    held_ = false;
    // A list released at either end has nowhere to glide.
    if (scroll_ <= 0 || scroll_ >= maxScroll()) velocity_ = 0;
}

void ScrollList::animate(float dt) {
    if (!running() || dt <= 0) return;
    if (held_) {
        // The glide speed is the finger's speed over the last frames.
        heldTime_ += dt;
        float v = heldMove_ / dt;
        // Averaging with the previous speed smooths jerky input: 10 units in 0.02 s is 500 per
        // second, giving 250 from rest and 375 after a second such step. A finger held still
        // halves the speed each step, so pausing before release weakens the glide.
        velocity_ = velocity_ * 0.5f + v * 0.5f;
        heldMove_ = 0;
        return;
    }
    if (velocity_ == 0) return;
    float before = scroll_;
    setScroll(scroll_ + velocity_ * dt);
    // The exponential makes the slowdown independent of the frame rate; at friction 4 about 2% of
    // the speed is left after a second.
    velocity_ *= std::exp(-friction * dt);
    bool atEnd = scroll_ == before || scroll_ <= 0 || scroll_ >= maxScroll();
    if (std::fabs(velocity_) < kStopSpeed || atEnd) velocity_ = 0;
}

Rect ScrollList::viewRect() const {
    const Object& o = *object();
    Vec3 s = o.worldScale();
    Vec3 top = o.worldPosition();
    float h = viewHeight * std::fabs(s.y), w = width * std::fabs(s.x);
    return {top.x - w / 2, top.y - h, top.x + w / 2, top.y};
}

bool clippedByScrollList(const Object& o) {
    // Walks up through all ancestors, so o may sit deep inside a row, and with nested lists being
    // outside any one view is enough.
    for (const Object* row = &o; row && row->parent(); row = row->parent()) {
        const Object* content = row->parent();
        const Object* owner = content->parent();
        if (!owner || content->name() != "content") continue;
        auto* list = owner->get<ScrollList>();
        if (!list) continue;
        // The row's band against the view, in world units.
        Rect view = list->viewRect();
        float y = row->worldPosition().y;
        float half = list->rowHeight * std::fabs(owner->worldScale().y) / 2;
        // A partly visible row is not clipped; one that merely touches the view's edge is.
        if (y - half >= view.top || y + half <= view.bottom) return true;
    }
    return false;
}

}  // namespace zb
