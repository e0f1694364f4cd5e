// The small scene components and the mini-game base's way to the shared feedback.
#include <gtest/gtest.h>

#include "framework/minigame.h"
#include "shell/scene_components.h"
#include "tests/shell/shell_world.h"

namespace shelltest {
namespace {

// Adds nothing to MiniGame; it gives the tests a component to attach, so they reach feedback() the
// way a game does.
struct ProbeGame : MiniGame {};

TEST(SceneComponents, HideOnAndroidRemovesItsObjectWhenItStarts) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    zb::Object* o = w->createObject("DesktopOnly", w->findByName("UI Root"));
    o->add<HideOnAndroid>();
    w.frame();
    EXPECT_EQ(w->findByPath("UI Root/DesktopOnly"), nullptr);
}

TEST(MiniGameBase, FeedbackGoesToTheSharedFeedbackAndAWinCanWait) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    auto* game = w->findByName("StandIn")->add<ProbeGame>();
    // Fireworks need a finger on the screen, so the touch goes down and gets a frame before any
    // feedback is asked for.
    w.touchDown({100, 50, 0}, 1);
    w.frame();
    game->feedback().right();
    game->feedback().point();
    double asked = w->now();
    game->feedback().win(0.75f);
    w.advance(1);
    EXPECT_EQ(w.count("spawn", "template", "Prefabs/Fireworks"), 1);
    EXPECT_EQ(w.clipsOn("AppObject/MagicAudio", true), std::vector<std::string>{"SoundFx/magic-chime-01"});
    EXPECT_EQ(w.clipsOn("AppObject/Voice", false), std::vector<std::string>{"Lines/Congrats/congrats2"});
    // The delayed call runs on a frame, so it may come up to one step after the 0.75 seconds;
    // advancing a whole second leaves room for that.
    EXPECT_NEAR(w.timeOf("call", "op", "WinDance") - asked, 0.75, zb::test::World::kStep + 1e-6);
}

TEST(MiniGameBase, WithoutAnAppObjectFeedbackDoesNothingAndIsLoggedOnce) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    auto* game = w->findByName("StandIn")->add<ProbeGame>();
    w->destroy(w->findByName("AppObject"));
    w.frame();
    ASSERT_EQ(MyAppSingleton::Instance(), nullptr);
    // Drops what was traced up to here, so the single log and the zero plays below come from the
    // three feedback calls alone.
    w.clearEvents();
    game->feedback().right();
    game->feedback().wrong();
    game->feedback().win(0);
    EXPECT_EQ(w.logs().size(), 1u);
    EXPECT_EQ(w.count("play"), 0);
}

}  // namespace
}  // namespace shelltest
