/*
 * Builds a test world on process-wide state that outlives it: the level counter and the current
 * build settings. The constructor zeroes the counter, turns the gate preference off and copies the
 * build settings, which the destructor writes back after any storeBuild. The end scene is reached
 * through the real level loader, and the trace helpers search the events recorded so far.
 */
#include "tests/settings/settings_world.h"

#include <gtest/gtest.h>

#include "shell/level_loader.h"
#include "shell/my_app_singleton.h"

namespace settingstest {

namespace {

zb::test::World::Options options(const std::string& dataDir) {
    zb::test::World::Options o;
    o.dataDir = dataDir;
    return o;
}

}  // namespace

SettingsWorld::SettingsWorld(const std::string& dataDir) : World(options(dataDir)), saved_(BuildSettings::current()) {
    LevelLoader::levelCounter = 0;
    // These tests follow the flows behind the grown-up gate; the gate has its own tests.
    engine().preferences().setInt("grownUpGate", 0);
}

SettingsWorld::~SettingsWorld() { BuildSettings::current() = saved_; }

void SettingsWorld::storeBuild(const std::string& flavour, const std::string& appId, bool android) {
    BuildSettings::current().storeFlavour = flavour;
    engine().platform().appId = appId;
    engine().platform().platform = android ? "android" : "ios";
}

// A failed assert returns from this function only, so the calling test carries on unless it checks
// for the failure.
void SettingsWorld::reachEndScene() {
    if (engine().sceneName() != "MainMenu") {
        ASSERT_TRUE(load("MainMenu"));
    }
    // Set after the menu has loaded, so that LoadNextGame finds a full cycle already counted.
    LevelLoader::levelCounter = LevelLoader::kCycleLength;
    zb::Object& holder = get("_LevelLoader");
    engine().callNamed(*holder.get<LevelLoader>(), "LoadNextGame");
    frame();  // the scene change
    frame();  // the end scene's first frame
    ASSERT_EQ(engine().sceneName(), "GameEnd");
}

bool SettingsWorld::popupShown() { return find("UI Root/Review_Popup") != nullptr; }

void SettingsWorld::tapPopup(const std::string& button) {
    tap("UI Root/Review_Popup/" + button);
    frame();  // the scene change the answer asks for
}

int SettingsWorld::indexOf(const std::string& ev, const std::string& key, const std::string& value) const {
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i].ev == ev && events[i].str(key) == value) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> SettingsWorld::prefKeysWritten() const {
    std::vector<std::string> out;
    for (auto& e : events)
        if (e.ev == "pref") {
            // Numbers are cut to whole ones, so a stored 0 reads "hints=0"; an event without a
            // value leaves nothing after the equals sign.
            const zb::Value* v = e.field("value");
            std::string text = !v ? "" : v->isString() ? v->text : std::to_string(static_cast<int>(v->number));
            out.push_back(e.str("key") + "=" + text);
        }
    return out;
}

}  // namespace settingstest
