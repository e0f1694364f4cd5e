// The test world for settings, the review prompt and the support mail: the real scenes, a
// clean cycle counter, and the build settings put back as they were when it goes.
#pragma once
#include <string>

#include "shell/build_settings.h"
#include "tests/support/world.h"

namespace settingstest {

class SettingsWorld : public zb::test::World {
public:
    // dataDir: the preference folder of an earlier run ("" = a fresh install).
    explicit SettingsWorld(const std::string& dataDir = "");
    ~SettingsWorld();

    // This run's store build: flavour, and the identifier the platform reports.
    void storeBuild(const std::string& flavour, const std::string& appId, bool android = true);

    // The end scene, reached the way a child reaches it: a full cycle counted, then play.
    void reachEndScene();
    bool popupShown();
    void tapPopup(const std::string& button);  // "Like", "Dislike", "Later"
    // Index of the first trace event that matches, or -1.
    int indexOf(const std::string& ev, const std::string& key, const std::string& value) const;
    std::vector<std::string> prefKeysWritten() const;

private:
    BuildSettings saved_;
};

}  // namespace settingstest
