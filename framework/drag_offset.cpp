/*
 * Positions a linked object beside the item on request, warning and moving nothing when there is
 * no such object.
 */
#include "framework/drag_offset.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

void Drag_Offset::bind(zb::Binder<Drag_Offset>& b) {
    b.inherit<zb::Draggable>();
    b.field("child", &Drag_Offset::child);
    b.field("offset", &Drag_Offset::offset);
    b.op("OnDragDropStart", &Drag_Offset::OnDragDropStart);
}

void Drag_Offset::OnDragDropStart() {
    zb::Object* c = child.get();
    if (!c) {
        engine().log().warn("Drag_Offset '" + object()->path() + "': no child to move");
        return;
    }
    zb::Vec3 own = object()->localPosition();
    // The item's local coordinates are reused in the child's own parent space: x 5 with offset 2
    // gives 3.
    c->setLocalPosition({own.x - offset, own.y, own.z});
    engine().log().info("moving");
}
