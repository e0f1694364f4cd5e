/*
 * Switches a stored value, shows or hides the indicator to match, and runs the change bindings.
 * Taps and group changes all go through setValue, which returns early when nothing changes, so
 * bindings run only on a real change.
 */
#include "platform/ui/toggle.h"

#include "platform/core/engine.h"

namespace zb {

void Toggle::bind(Binder<Toggle>& b) {
    b.field("value", &Toggle::value_);
    b.field("group", &Toggle::group);
    b.field("onChange", &Toggle::onChange);
    b.field("indicator", &Toggle::indicator);
    b.op("click", &Toggle::click);
}

void Toggle::click() {
    if (group != 0 && value_) return;
    setValue(!value_);
}

void Toggle::setValue(bool on) {
    if (on == value_) return;
    value_ = on;
    showIndicator();
    if (on && group != 0) {
        // The others are collected first and switched off after the walk, since their bindings run
        // arbitrary actions; weak handles skip a toggle that is destroyed meanwhile. Switching off
        // does not search the group, so this goes one level deep, and the others' bindings run
        // before this one's.
        std::vector<Weak<Toggle>> others;
        engine().forEachObject([&](Object& o) {
            if (!o.alive()) return;
            for (Toggle* t : o.getAll<Toggle>())
                if (t != this && t->group == group && t->value_) others.emplace_back(t);
        });
        for (auto& w : others)
            if (Toggle* t = w.get()) t->setValue(false);
    }
    runBindings(*this, onChange, "toggle");
}

void Toggle::showIndicator() {
    if (Object* o = indicator.get()) o->setActive(value_);
}

}  // namespace zb
