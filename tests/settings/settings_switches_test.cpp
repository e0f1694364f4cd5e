// The on/off switches of the settings scene, hints and colour marks: each shows its stored
// preference (on unless 0 is stored), stores 1 or 0 the moment it is tapped, leaves the other
// settings alone, and opening the page stores nothing.
#include <gtest/gtest.h>

#include "platform/ui/toggle.h"
#include "shell/preference_switch.h"
#include "tests/settings/settings_world.h"

using settingstest::SettingsWorld;

namespace {

struct Switch {
    const char* path;
    const char* preference;
};
const Switch kSwitches[] = {{"UI Root/Panel/Hints", "hints"}, {"UI Root/Panel/ColourMarks", "colourMarks"}};

bool on(SettingsWorld& w, const Switch& s) { return w.get(s.path).get<zb::Toggle>()->value(); }

}  // namespace

TEST(SettingsSwitches, ShowTheStoredSettingAndStoreNothingOnOpening) {
    struct Case {
        int stored;  // -1: nothing stored
        bool on;
    };
    for (const Switch& s : kSwitches)
        for (Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, true}}) {
            SCOPED_TRACE(std::string(s.preference) + " " + std::to_string(c.stored));
            SettingsWorld w;
            if (c.stored >= 0) w->preferences().setInt(s.preference, c.stored);
            w.clearEvents();
            ASSERT_TRUE(w.load("settings_temp"));
            EXPECT_EQ(on(w, s), c.on);
            EXPECT_EQ(w.find(std::string(s.path) + "/Tick") != nullptr, c.on);  // the tick shows
            EXPECT_TRUE(w.prefKeysWritten().empty());
            EXPECT_EQ(PreferenceSwitch::isOn(w->preferences(), s.preference), c.on);
        }
    EXPECT_STREQ(PreferenceSwitch::kHints, "hints");
}

TEST(SettingsSwitches, ATapStoresTheNewSettingAtOnce) {
    for (const Switch& s : kSwitches) {
        SCOPED_TRACE(s.preference);
        SettingsWorld w;
        ASSERT_TRUE(w.load("settings_temp"));
        w.clearEvents();
        w.tap(std::string(s.path) + "/Text");  // the words are part of the switch
        EXPECT_FALSE(on(w, s));
        EXPECT_EQ(w.prefKeysWritten(), std::vector<std::string>{std::string(s.preference) + "=0"});
        EXPECT_EQ(w->preferences().getInt(s.preference, -1), 0);
        w.clearEvents();
        w.tap(s.path);
        EXPECT_TRUE(on(w, s));
        EXPECT_EQ(w.prefKeysWritten(), std::vector<std::string>{std::string(s.preference) + "=1"});
        EXPECT_FALSE(w->preferences().has("DifficultyLevel")) << "the other settings stay as they were";
    }
}
