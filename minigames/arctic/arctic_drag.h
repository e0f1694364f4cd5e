// What the arctic pack's own drag items share: the start position taken on the first frame,
// the way back there with the try-again feedback, said to the feedback seam by the items
// (which have no manager base of their own).
#pragma once
#include <functional>

#include "platform/core/registry.h"
#include "platform/core/vec.h"
#include "platform/ui/draggable.h"


class ArcticDrag : public zb::Draggable {
public:
    static void bind(zb::Binder<ArcticDrag>& b);

    zb::Vec3 startPos;  // local position on the first frame; wrong drops return here

    void firstFrame() override;

protected:
    // Back to startPos, then the try-again feedback.
    void returnWithMistake();
    // Where this item belongs, for the hint after wrong drops (null: the item does not say).
    virtual zb::Object* rightPlace() const { return nullptr; }
    // The first shown object that `fits`.
    zb::Object* firstPlace(const std::function<bool(const zb::Object&)>& fits) const;
};
