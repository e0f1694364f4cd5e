// The shell's test world: the real menus and templates with stand-in scenes for the sixteen
// mini-games (each holds the app object, "UI Root" with a "Player" and a speaker, a home
// button and "_LevelLoader"), a clean cycle counter, and helpers for the app object's sources.
#pragma once
#include <string>
#include <vector>

#include "shell/level_loader.h"
#include "shell/my_app_singleton.h"
#include "tests/support/world.h"

namespace shelltest {

// A scene folder with the real FirstScene, MainMenu, GameEnd, TestLevels and order.txt, and
// stand-ins for the rotation scenes. Made once per test binary.
const std::string& standInScenes();

class ShellWorld : public zb::test::World {
public:
    ShellWorld();
    MyAppSingleton& app();
    SharedFeedback& feedback();                        // the shared feedback beside the app object
    zb::AudioSource& source(const std::string& path);  // "AppObject/Voice", ...
    // Calls an operation by name now (so the trace shows it).
    void call(zb::Component& c, const std::string& op);
    void callApp(const std::string& op) { call(feedback(), op); }
    void loadNextGame();  // on the current scene's navigator, then one frame
    // Time of the first event that matches after `from`, or -1.
    double timeOf(const std::string& ev, const std::string& key, const std::string& value, double from = 0) const;
    std::vector<std::string> scenesLoaded() const;
    std::vector<std::string> clipsOn(const std::string& source, bool oneShots) const;
};

}  // namespace shelltest
