// A toggle: a tap switches its value; every change runs its onChange bindings. Toggles of one
// group (group != 0) are exclusive: switching one on switches the others off, and tapping the
// one that is on leaves it on. An optional indicator object is shown while the value is on.
#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/button_binding.h"
#include "platform/ui/pressable.h"

namespace zb {

class Toggle : public Component, public Pressable {
public:
    static void bind(Binder<Toggle>& b);

    // Scene fields.
    int group = 0;                        // 0 = no group
    std::vector<ButtonBinding> onChange;  // run on every value change
    Weak<Object> indicator;               // shown while on (optional)

    bool value() const { return value_; }
    void setValue(bool on);
    void click() override;
    void created() override { showIndicator(); }
    void enabledChanged(bool on) override {
        if (!on) pressEnd();
    }
    void activeChanged(bool on) override {
        if (!on) pressEnd();
    }
    void destroyed() override { pressEnd(); }

protected:
    Object* pressObject() const override { return object(); }

private:
    void showIndicator();
    bool value_ = false;
};

}  // namespace zb
