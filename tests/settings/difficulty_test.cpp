// The settings scene's difficulty choice (a choice of one) and the navigator's difficulty operations.
#include <gtest/gtest.h>

#include "platform/ui/picture.h"
#include "platform/ui/toggle.h"
#include "shell/level_loader.h"
#include "tests/settings/settings_world.h"
#include "tests/support/solver_kit.h"

using settingstest::SettingsWorld;

namespace {

// The Toggle is used without a null check, so a scene with this box must be loaded first. `which`
// is the box's own name under the panel, such as "Easy".
bool isOn(SettingsWorld& w, const char* which) {
    return w.get(std::string("UI Root/Panel/") + which).get<zb::Toggle>()->value();
}

}  // namespace

// Each case builds a new world, since the choice is read when the scene loads and a case must
// start from its own stored value. "hard" has no box of its own here and shows as Normal.
TEST(Difficulty, OpeningTheSettingsShowsTheStoredChoiceAndStoresNothing) {
    struct Case {
        const char* stored;  // nullptr: nothing stored yet
        bool easyOn;
    };
    // The choice shows the level the games play: easy only when "easy" is stored.
    const Case cases[] = {{nullptr, false}, {"easy", true}, {"normal", false}, {"hard", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(nothing stored)");
        SettingsWorld w;
        if (c.stored) w->preferences().setString("DifficultyLevel", c.stored);
        // The clearing comes after the preference is set and before the load. The test's own write
        // would otherwise be listed by prefKeysWritten and fail the check that opening stores
        // nothing.
        w.clearEvents();
        ASSERT_TRUE(w.load("settings_temp"));
        w.advance(0.5);
        EXPECT_EQ(isOn(w, "Easy"), c.easyOn);
        EXPECT_EQ(isOn(w, "Normal"), !c.easyOn);
        EXPECT_EQ(w.find("UI Root/Panel/Easy/Tick") != nullptr, c.easyOn);  // the tick shows
        EXPECT_EQ(w.find("UI Root/Panel/Normal/Tick") != nullptr, !c.easyOn);
        EXPECT_TRUE(w.prefKeysWritten().empty());
        EXPECT_EQ(w->preferences().has("DifficultyLevel"), c.stored != nullptr);
        EXPECT_EQ(w.count("log", "text", "tru"), 0) << "no stray log line";
    }
}

TEST(Difficulty, ATickBoxStoresItsChoiceOnlyWhenSwitchedOn) {
    SettingsWorld w;
    ASSERT_TRUE(w.load("settings_temp"));
    w.clearEvents();

    w.tap("UI Root/Panel/Normal");  // the box that is on stays on, and nothing is stored
    EXPECT_TRUE(isOn(w, "Normal"));
    EXPECT_TRUE(w.prefKeysWritten().empty());

    w.tap("UI Root/Panel/Easy/Text");  // the words are part of the box
    EXPECT_TRUE(isOn(w, "Easy"));
    EXPECT_FALSE(isOn(w, "Normal"));
    // Normal switched off on the way: its handler ran and stored nothing.
    EXPECT_EQ(w.count("call", "op", "onCheckboxNormalState"), 1);
    // The events were last cleared before the tap on Normal, so this list covers both taps. One
    // entry means that neither the idle tap nor Normal switching off wrote anything.
    EXPECT_EQ(w.prefKeysWritten(), std::vector<std::string>{"DifficultyLevel=easy"});

    w.clearEvents();
    w.tap("UI Root/Panel/Normal");
    EXPECT_EQ(w.prefKeysWritten(), std::vector<std::string>{"DifficultyLevel=normal"});
    EXPECT_EQ(w->preferences().getString("DifficultyLevel"), "normal");
}

TEST(Difficulty, TheSettingsSayWhatEasyChanges) {
    SettingsWorld w;
    ASSERT_TRUE(w.load("settings_temp"));
    EXPECT_EQ(zb::test::labelText(w, "UI Root/Panel/EasyMeans"), "Easy: fewer things to find or fix in some games");
}

TEST(Difficulty, EasyAndNormalAreDrawnAsAChoiceOfOne) {
    SettingsWorld w;
    ASSERT_TRUE(w.load("settings_temp"));
    for (const char* which : {"Easy", "Normal"}) {
        SCOPED_TRACE(which);
        zb::Object& row = w.get(std::string("UI Root/Panel/") + which);
        EXPECT_EQ(row.get<zb::Picture>()->textureName(), "Textures/UI/radio_off");
        // Tick is reached through the row and used unchecked, so both rows must have that child,
        // the row that is off included.
        EXPECT_EQ(row.child("Tick")->get<zb::Picture>()->textureName(), "Textures/UI/radio_on");
        EXPECT_NE(row.get<zb::Toggle>()->group, 0) << "one group: switching one on switches the other off";
    }
}

TEST(Difficulty, MenuOperationsStoreTheChoiceAndGoHome) {
    for (const char* op : {"AgeEasy", "AgeNormal"}) {
        SCOPED_TRACE(op);
        SettingsWorld w;
        ASSERT_TRUE(w.load("settings_temp"));
        // The operation is called by its name on the loader component, with no button in between.
        // The frame after it passes before the scene name is read.
        w->callNamed(*w.get("_LevelLoader").get<LevelLoader>(), op);
        w.frame();
        EXPECT_EQ(w->sceneName(), "MainMenu");
        // op is wrapped in a std::string so that the text is compared; comparing two char pointers
        // would compare addresses.
        EXPECT_EQ(w->preferences().getString("DifficultyLevel"), std::string(op) == "AgeEasy" ? "easy" : "normal");
    }
}

TEST(Difficulty, HomeButtonGoesBackToTheMenu) {
    SettingsWorld w;
    ASSERT_TRUE(w.load("settings_temp"));
    w.tap("UI Root/HomeButton");
    EXPECT_EQ(w->sceneName(), "MainMenu");
}
