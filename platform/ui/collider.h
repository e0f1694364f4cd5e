// What a touch hits on an object: a rectangle centred at the object (plus an offset), scaled
// with it. Its enabled flag switches it on and off. A size of 0 takes the size of the
// picture or label on the same object.
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/rect.h"

namespace zb {

class Collider : public Component {
public:
    static void bind(Binder<Collider>& b);

    // Scene fields.
    float width = 0;   // world units before scale; 0 = the picture's or label's width
    float height = 0;  // world units before scale; 0 = the picture's or label's height
    Vec3 offset;       // local offset of the rectangle's centre
    int depth = 0;     // hit order when the object has no picture or label

    // The rectangle in world space.
    Rect worldRect() const;
    // The depth this collider is hit at: its object's picture or label depth, or its own.
    int hitDepth() const;
};

// The world rectangle of an object's picture or label (empty when it has none).
Rect visualRect(const Object& o);

}  // namespace zb
