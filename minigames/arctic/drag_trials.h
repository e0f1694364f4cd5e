// Two drag items without a manager, for trying out drag feel: one grows while carried, one only
// writes what it was dropped on to the log.
#pragma once
#include <string>

#include "minigames/arctic/arctic_drag.h"
#include "platform/core/handle.h"
#include "platform/ui/draggable.h"

// Grows to 1.3 times its width when picked up and to 2 when let go; once let go it cannot be
// picked up again (the kit's release step is skipped).
class ScaleWhenMoved : public zb::Draggable {
public:
    static void bind(zb::Binder<ScaleWhenMoved>& b) { b.inherit<zb::Draggable>(); }
    void dragStart() override;
    void release(zb::Object* under) override;
};

// Writes to the log what it was released over; never moves back and never scores.
class Drag_OffSet : public ArcticDrag {
public:
    static void bind(zb::Binder<Drag_OffSet>& b);

    std::string id;              // compared with a Surface_IceSlot's id (scene)
    int offset = 0;              // scene; nothing reads it
    zb::Weak<zb::Object> child;  // scene; nothing reads it

    void release(zb::Object* under) override;
};
