/*
 * Searches the active objects for open surfaces by exact id, keeping the nearest.
 */
#include "framework/drop_places.h"

#include "framework/surface_generic.h"
#include "platform/ui/collider.h"

namespace {

bool takes(const Surface_Generic& s, const std::string& id) {
    if (!s.running() || s.id != id) return false;
    auto* c = s.object()->get<zb::Collider>();
    // A surface without a collider counts as open; only a switched-off one closes it.
    return !c || c->enabled();
}

float distance2(const zb::Vec3& a, const zb::Vec3& b) {
    // Depth is ignored, and the squared distance is enough for comparing.
    zb::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

zb::Object* openSurfaceFor(zb::Engine& e, const std::string& id, const zb::Vec3& near) {
    zb::Object* best = nullptr;
    float bestD = 0;
    e.forEachObject([&](zb::Object& o) {
        if (!o.isActiveInTree()) return;
        auto* s = o.get<Surface_Generic>();
        if (!s || !takes(*s, id)) return;
        float d = distance2(o.worldPosition(), near);
        // The comparison is strict, so on a tie the first one visited stays.
        if (!best || d < bestD) best = &o, bestD = d;
    });
    return best;
}
