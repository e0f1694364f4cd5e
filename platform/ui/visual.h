// The common part of everything drawn on an object (picture, sprite, label): size in world
// units, tint colour with alpha, and depth (higher draws on top).
#pragma once
#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/vec.h"

namespace zb {

class Visual : public Component {
public:
    static void bind(Binder<Visual>& b);

    // Scene fields.
    float width = 0;   // world units; for pictures 0 means the texture's pixel width
    float height = 0;  // world units; for pictures 0 means the texture's pixel height
    int depth = 0;     // draw order: higher draws on top, ties go by tree order

    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }

    // The size drawn and hit, before the object's scale.
    virtual float shownWidth() const { return width; }
    virtual float shownHeight() const { return height; }

private:
    Color color_;  // tint (pictures) or text colour (labels), alpha included
};

}  // namespace zb
