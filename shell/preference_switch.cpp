/*
 * Ties a toggle to a stored int: started copies the stored value to the toggle, and SwitchChanged
 * writes the toggle's value back as 1 or 0.
 */
#include "shell/preference_switch.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/preferences.h"
#include "platform/ui/toggle.h"

void PreferenceSwitch::bind(zb::Binder<PreferenceSwitch>& b) {
    b.field("preference", &PreferenceSwitch::preference);
    b.op("SwitchChanged", &PreferenceSwitch::SwitchChanged);
}

bool PreferenceSwitch::isOn(const zb::Preferences& prefs, const std::string& key) { return prefs.getInt(key, 1) != 0; }

void PreferenceSwitch::started() {
    auto* toggle = object()->get<zb::Toggle>();
    if (!toggle || preference.empty()) {
        engine().log().error("settings: a switch on '" + object()->path() + "' needs a toggle and a preference");
        return;
    }
    // Raised before setValue: if that call fires the change event, SwitchChanged would otherwise
    // store the default 1 for a setting nobody touched.
    showing_ = true;
    toggle->setValue(isOn(engine().preferences(), preference));
    showing_ = false;
}

void PreferenceSwitch::SwitchChanged() {
    auto* toggle = object()->get<zb::Toggle>();
    if (showing_ || !toggle || preference.empty()) return;
    engine().preferences().setInt(preference, toggle->value() ? 1 : 0);
}
