// The base of the fairground pack's own drag items: each knows the id of the drop surface where
// it belongs. A drop anywhere else sends it back to where it started and is a wrong answer; a
// drop on its own surface runs the item's success step.
#pragma once
#include <string>

#include "platform/core/registry.h"
#include "platform/core/vec.h"
#include "platform/ui/draggable.h"

class Surface_Generic;

class FairgroundDrag : public zb::Draggable {
public:
    static void bind(zb::Binder<FairgroundDrag>& b);

    std::string id;     // the id of the surface where the item belongs (scene)
    zb::Vec3 startPos;  // local position on the first frame; wrong drops return here

    void firstFrame() override;
    void release(zb::Object* under) override;

protected:
    // A drop on the surface with the item's id.
    virtual void succeed(Surface_Generic& surface) = 0;
    // Puts the item where the surface is drawn and switches its dragging off for good.
    void stayOn(Surface_Generic& surface);

private:
    void wrongDrop();
};
