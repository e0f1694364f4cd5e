// Finds what a point in world space touches: the topmost hit area under it. Hit areas are the
// running Colliders of active objects; an object without a Collider is still hit through its
// picture or label when it has a running Button or Toggle, and through its view when it is a
// ScrollList. An object whose buttons and toggles are all disabled is not hit. Topmost = higher depth (a collider's depth is its object's picture or label
// depth, or its own), then later in tree order. Rows scrolled out of a list's view are not hit.
#pragma once
#include "platform/core/vec.h"

namespace zb {

class Engine;
class Object;

struct HitQuery {
    Vec3 point;                       // world units
    const Object* exclude = nullptr;  // this object and its children are never hit
    // Dragged items (whose colliders are off) still block the point, so a second finger on
    // one finds it instead of what lies below.
    bool draggedBlock = false;
};

Object* hitTest(Engine& engine, const HitQuery& q);

}  // namespace zb
