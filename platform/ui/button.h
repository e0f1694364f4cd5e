// A button: a tap (finger down and up over it) runs its bindings to named operations. While
// pressed the object shrinks a little. A disabled button is not hit. It is hit through the
// Collider on its object, or, without one, through its picture's or label's rectangle.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/button_binding.h"
#include "platform/ui/pressable.h"

namespace zb {

class Button : public Component, public Pressable {
public:
    static void bind(Binder<Button>& b);

    // Scene fields.
    std::vector<ButtonBinding> bindings;  // run in order on every click

    void click() override;
    void enabledChanged(bool on) override;
    void activeChanged(bool on) override;
    void destroyed() override { pressEnd(); }

protected:
    Object* pressObject() const override { return object(); }
};

}  // namespace zb
