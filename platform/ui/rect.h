// An axis-aligned rectangle in world units, for hit areas, scroll views and layout checks.
#pragma once
#include <algorithm>

#include "platform/core/vec.h"

namespace zb {

struct Rect {
    float left = 0, bottom = 0, right = 0, top = 0;
    static Rect centred(const Vec3& c, float w, float h) {
        w = std::fabs(w), h = std::fabs(h);
        return {c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2};
    }
    bool contains(const Vec3& p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
    bool overlaps(const Rect& o) const { return left <= o.right && o.left <= right && bottom <= o.top && o.bottom <= top; }
    bool empty() const { return right <= left || top <= bottom; }
};

}  // namespace zb
