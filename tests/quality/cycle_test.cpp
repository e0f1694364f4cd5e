// The whole cycle as a child plays it: start-up, the main menu, the play button, all sixteen
// rotation mini-games won by real input, the end scene with its review prompt, and on into a
// second cycle.
#include <gtest/gtest.h>

#include <set>

#include "shell/my_app_singleton.h"
#include "tests/support/solvers.h"
#include "tests/support/world.h"

namespace zb::test {

namespace {
// The rotation as the app object holds it: its one list of names.
const std::set<std::string> kRotation(MyAppSingleton::rotationScenes().begin(), MyAppSingleton::rotationScenes().end());

// Lets time pass until another scene has loaded; false after maxSeconds.
bool waitForNextScene(World& w, double maxSeconds) {
    size_t before = w.eventsOf("scene").size();
    double until = w->now() + maxSeconds;
    while (w->now() < until) {
        w.frame();
        if (w.eventsOf("scene").size() > before) return true;
    }
    return false;
}
}  // namespace

TEST(WholeCycle, SixteenGamesWonByInputThenTheEndSceneThenANewCycle) {
    World w;
    ASSERT_TRUE(w.load("FirstScene"));
    ASSERT_TRUE(waitForNextScene(w, 2));
    ASSERT_EQ(w->sceneName(), "MainMenu");
    w.advance(0.5);
    w.tap("button:LoadNextGame");
    std::vector<std::string> played;
    for (int game = 0; game < 16; ++game) {
        if (w->sceneName() == "MainMenu") {
            ASSERT_TRUE(waitForNextScene(w, 1)) << "play button did nothing";
        }
        std::string scene = w->sceneName();
        ASSERT_TRUE(kRotation.count(scene)) << "game " << game + 1 << " is '" << scene << "'";
        played.push_back(scene);
        w.advance(0.5);
        w.clearEvents();
        ASSERT_TRUE(solveScene(w, scene)) << "could not win " << scene;
        ASSERT_TRUE(waitForNextScene(w, 15)) << scene << " never handed over";
    }
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), kRotation) << "each scene once per cycle";
    EXPECT_EQ(w->sceneName(), "GameEnd") << "the end follows the sixteenth";
    w.advance(3);
    EXPECT_TRUE(w.find("Review_Manager") || w.count("spawn", "template", "Prefabs/Review_Popup") > 0)
        << "a fresh install is asked for a review at the end";

    // The pop-up sits over the end scene; "later" leads back to the menu, and play goes on.
    w.tap("UI Root/Review_Popup/Later");
    ASSERT_EQ(w->sceneName(), "MainMenu");
    w.advance(0.5);
    w.tap("button:LoadNextGame");
    if (w->sceneName() == "MainMenu") {
        ASSERT_TRUE(waitForNextScene(w, 2)) << "play button did nothing";
    }
    EXPECT_TRUE(kRotation.count(w->sceneName())) << "a second cycle begins";
}

}  // namespace zb::test
