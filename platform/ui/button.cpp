/*
 * Runs the button's bindings on a click, and ends a press under way when the button is disabled or
 * deactivated.
 */
#include "platform/ui/button.h"

#include "platform/core/engine.h"

namespace zb {

void Button::bind(Binder<Button>& b) {
    b.field("bindings", &Button::bindings);
    b.op("click", &Button::click);
}

void Button::click() { runBindings(*this, bindings, "button"); }

void Button::enabledChanged(bool on) {
    if (!on) pressEnd();
}

void Button::activeChanged(bool on) {
    if (!on) pressEnd();
}

}  // namespace zb
