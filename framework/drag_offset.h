// A draggable item that, when asked by name, puts a child object beside itself, `offset`
// units to its left. The kit's dragging does not call OnDragDropStart; a binding does.
#pragma once
#include "platform/core/registry.h"
#include "platform/ui/draggable.h"

class Drag_Offset : public zb::Draggable {
public:
    static void bind(zb::Binder<Drag_Offset>& b);

    // Fields, in declaration order.
    zb::Weak<zb::Object> child;
    float offset = 0;

    void OnDragDropStart();
};
