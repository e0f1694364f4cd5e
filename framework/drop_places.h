// Where an item of a drop game belongs: the open drop surface with its id. The hint shows it
// after wrong drops; any pack whose items drop on Surface_Generic asks here.
#pragma once
#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/vec.h"

// The nearest shown Surface_Generic with this id that still takes an item (not filled, its
// collider on), or null.
zb::Object* openSurfaceFor(zb::Engine& e, const std::string& id, const zb::Vec3& near);

// For an item that has no place left (one that belongs nowhere, or a second of a kind): the
// first other shown item of type T (with an `id`) that can still be dragged to an open surface.
template <class T>
zb::Object* otherItemWithPlace(zb::Engine& e, const zb::Object& self) {
    zb::Object* other = nullptr;
    e.forEachObject([&](zb::Object& o) {
        if (other || &o == &self || !o.isActiveInTree()) return;
        auto* d = o.get<T>();
        if (d && d->running() && openSurfaceFor(e, d->id, o.worldPosition())) other = &o;
    });
    return other;
}
