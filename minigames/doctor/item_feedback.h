// The try-again feedback of the doctor pack's drag items, which hold their manager, not a
// MiniGame base, and say their wrong drops to the feedback seam themselves.
#pragma once
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace zb {
class Component;
}

// A wrong drop: the seam's try-again; the hint counts it and shows `rightPlace` (where the item
// belongs) when it is known.
void itemMistake(const zb::Component& item, zb::Object* rightPlace = nullptr);
// The first shown object that carries the marker T (where an item of the pack belongs), or null.
template <class T>
zb::Object* markedPlace(zb::Engine& e) {
    zb::Object* found = nullptr;
    e.forEachObject([&](zb::Object& o) {
        if (!found && o.isActiveInTree() && o.get<T>()) found = &o;
    });
    return found;
}
// Logs that an item's manager reference is empty (a scene error: the item's answer is lost).
void itemWithoutManager(const zb::Component& item);
