/*
 * Works out the rectangles and the depth for hit tests from the collider's fields and the object's
 * Visual.
 */
#include "platform/ui/collider.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/ui/visual.h"

namespace zb {

void Collider::bind(Binder<Collider>& b) {
    b.field("width", &Collider::width);
    b.field("height", &Collider::height);
    b.field("offset", &Collider::offset);
    b.field("depth", &Collider::depth);
}

// Width and height fall back to the Visual separately when 0 or less. World scale applies to size
// and offset alike: at scale 2, width 100 covers 200 units and offset 10 shifts the centre by 20.
Rect Collider::worldRect() const {
    const Object& o = *object();
    float w = width, h = height;
    if (w <= 0 || h <= 0) {
        if (auto* v = o.get<Visual>()) {
            if (w <= 0) w = v->shownWidth();
            if (h <= 0) h = v->shownHeight();
        }
    }
    Vec3 s = o.worldScale();
    Vec3 centre = o.worldPosition() + Vec3{offset.x * s.x, offset.y * s.y, 0};
    return Rect::centred(centre, w * s.x, h * s.y);
}

int Collider::hitDepth() const {
    if (auto* v = object()->get<Visual>()) return v->depth;
    return depth;
}

Rect visualRect(const Object& o) {
    auto* v = o.get<Visual>();
    if (!v) return {};
    Vec3 s = o.worldScale();
    return Rect::centred(o.worldPosition(), v->shownWidth() * s.x, v->shownHeight() * s.y);
}

}  // namespace zb
