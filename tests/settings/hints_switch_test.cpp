// The hints switch on the settings scene: it shows the stored "hints" (on unless 0 is stored),
// stores 1 or 0 the moment it is tapped, and opening the page stores nothing.
#include <gtest/gtest.h>

#include "platform/ui/toggle.h"
#include "shell/preference_switch.h"
#include "tests/settings/settings_world.h"

using settingstest::SettingsWorld;

namespace {

constexpr const char* kHints = "UI Root/VolumePanel/Hints";

bool hintsOn(SettingsWorld& w) { return w.get(kHints).get<zb::Toggle>()->value(); }

TEST(HintsSwitch, ShowsTheStoredSettingAndStoresNothingOnOpening) {
    struct Case {
        int stored;  // -1: nothing stored
        bool on;
    };
    for (Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.stored);
        SettingsWorld w;
        if (c.stored >= 0) w->preferences().setInt("hints", c.stored);
        w.clearEvents();
        ASSERT_TRUE(w.load("settings_temp"));
        EXPECT_EQ(hintsOn(w), c.on);
        EXPECT_EQ(w.find(std::string(kHints) + "/Tick") != nullptr, c.on);  // the tick shows
        EXPECT_TRUE(w.prefKeysWritten().empty());
        EXPECT_EQ(PreferenceSwitch::isOn(w->preferences(), PreferenceSwitch::kHints), c.on);
    }
}

TEST(HintsSwitch, ATapStoresTheNewSettingAtOnce) {
    SettingsWorld w;
    ASSERT_TRUE(w.load("settings_temp"));
    w.clearEvents();
    w.tap(std::string(kHints) + "/Text");  // the words are part of the switch
    EXPECT_FALSE(hintsOn(w));
    EXPECT_EQ(w.prefKeysWritten(), std::vector<std::string>{"hints=0"});
    EXPECT_EQ(w->preferences().getInt("hints", -1), 0);
    w.clearEvents();
    w.tap(kHints);
    EXPECT_TRUE(hintsOn(w));
    EXPECT_EQ(w.prefKeysWritten(), std::vector<std::string>{"hints=1"});
    EXPECT_FALSE(w->preferences().has("DifficultyLevel")) << "the other settings stay as they were";
}

}  // namespace
