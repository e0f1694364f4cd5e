/*
 * Walks the scene's objects, turns their running pictures, labels and particle bursts into draw
 * items, and sorts these back to front. buildDrawList() filters the objects and numbers them in
 * walk order. addObject() reads the transform and drag boost once per object and shares them among
 * its items, while bursts go through addParticles().
 */
#include "platform/ui/draw_list_builder.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/draggable.h"
#include "platform/ui/label.h"
#include "platform/ui/particle_burst.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_list.h"

namespace zb {

namespace {

// Particle positions, sizes and rotations go in as they are, without the object's transform; from
// the object come just the depth boost and the order.
void addParticles(ParticleBurst& burst, int order, int boost, DrawList& out) {
    auto& tex = burst.particleTexture();
    if (!tex) return;
    for (const Particle& p : burst.particles()) {
        DrawItem d;
        d.texture = tex;
        d.center = p.position;
        d.width = d.height = p.size;
        d.rotation = p.rotation;
        d.color = p.color;
        d.color.a = burst.alphaOf(p);
        d.depth = burst.depth + boost;
        d.order = order;
        if (d.color.a > 0) out.items.push_back(std::move(d));
    }
}

void addObject(Object& o, int order, DrawList& out) {
    int boost = dragDepthBoost(o);
    Vec3 scale = o.worldScale();
    float rot = o.worldRotationZ();
    Vec3 centre = o.worldPosition();
    for (auto& c : o.components()) {
        if (!c->running()) continue;
        DrawItem d;
        if (auto* pic = dynamic_cast<Picture*>(c.get())) {
            d.texture = pic->texture();
            if (!d.texture) continue;
            d.width = pic->shownWidth();
            d.height = pic->shownHeight();
            d.color = pic->color();
            d.depth = pic->depth;
        } else if (auto* label = dynamic_cast<Label*>(c.get())) {
            if (label->text().empty()) continue;
            d.text = label->shownText();
            d.fontSize = label->fontSize;
            d.align = label->textAlign();
            d.width = label->width;
            d.height = label->height;
            d.color = label->color();
            d.depth = label->depth;
        } else if (auto* burst = dynamic_cast<ParticleBurst*>(c.get())) {
            addParticles(*burst, order, boost, out);
            continue;
        } else {
            continue;
        }
        // Fully transparent items are dropped before the sort, as nothing of them would show.
        if (d.color.a <= 0) continue;
        d.center = centre;
        d.scaleX = scale.x;
        d.scaleY = scale.y;
        d.rotation = rot;
        d.depth += boost;
        d.order = order;
        out.items.push_back(std::move(d));
    }
}

}  // namespace

DrawList buildDrawList(Engine& engine) {
    DrawList list;
    int order = 0;
    engine.forEachObject([&](Object& o) {
        // Counted before the filters, so hiding one object does not renumber the others.
        ++order;
        if (!o.alive() || o.pendingDestroy() || !o.isActiveInTree()) return;
        if (o.components().empty() || clippedByScrollList(o)) return;
        addObject(o, order, list);
    });
    // A depth 5 item under drag sorts at 1000005. Items of one object can tie on both keys, and
    // the stable sort then keeps them in component order.
    std::stable_sort(list.items.begin(), list.items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
    return list;
}

}  // namespace zb
