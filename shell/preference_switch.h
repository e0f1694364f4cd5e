// An on/off setting of the settings scene: the toggle on its own object shows an int preference
// (1 on, 0 off; nothing stored is on) when the scene starts, and a change stores it at once.
// The hints switch is one ("hints"); whoever uses the setting reads the preference.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace zb {
class Preferences;
}

class PreferenceSwitch : public zb::Component {
public:
    static void bind(zb::Binder<PreferenceSwitch>& b);

    static constexpr const char* kHints = "hints";  // the hints switch's preference

    // Field (scene): the preference's name.
    std::string preference;

    // Whether the setting is on: anything but a stored 0.
    static bool isOn(const zb::Preferences& prefs, const std::string& key);

    void started() override;
    // Bound to the toggle's change event.
    void SwitchChanged();

private:
    bool showing_ = false;  // showing the stored value: not a change of its own
};
