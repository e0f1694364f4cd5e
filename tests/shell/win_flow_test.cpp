// The win: music off, players leaving, the mascots dance and a win line plays at once; fireworks
// 2.8 s later; the next mini-game and the music 3.75 s after that. A win whose scene the
// child leaves hands over to nothing, and the music comes back.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/shell/shell_world.h"

namespace shelltest {
namespace {

// Things happen on frames, so a moment such as 2.8 s may be seen up to one step late; the timing
// checks allow for that.
constexpr double kFrame = zb::test::World::kStep;

bool isRotationScene(const std::string& s) {
    auto& all = MyAppSingleton::rotationScenes();
    return std::find(all.begin(), all.end(), s) != all.end();
}

// All times are measured from the call of WinDance: the fireworks are due at 2.8 s, and the next
// scene and the music at 2.8 + 3.75 = 6.55 s.
TEST(WinFlow, DanceThenFireworksAfter2_8ThenTheNextSceneAfter3_75More) {
    ShellWorld w;
    ASSERT_TRUE(w.load("MainMenu"));
    w.loadNextGame();
    std::string game = w->sceneName();
    ASSERT_TRUE(isRotationScene(game));
    w.advance(0.5);
    ASSERT_TRUE(w.source("AppObject/Music").isPlaying());
    w.clearEvents();

    double t0 = w->now();
    // No frame runs between this call and the checks below it, so they show what the win does at
    // once.
    w.callApp("WinDance");
    EXPECT_FALSE(w.source("AppObject/Music").isPlaying());
    // No destroy event yet means the character is still there; the same count has to be 1 after
    // the 8 seconds.
    EXPECT_EQ(w.count("destroy", "object", "UI Root/Character"), 0) << "the character leaves gently";
    EXPECT_NE(w.find("UI Root/Bodo_dance"), nullptr);
    EXPECT_NE(w.find("UI Root/Wren_dance"), nullptr);
    EXPECT_EQ(w.clipsOn("AppObject/WinLines", true), std::vector<std::string>{"Lines/GameWin/welldone3-03_REDO"});

    w.advance(8);
    EXPECT_EQ(w.count("destroy", "object", "UI Root/Character"), 1);
    EXPECT_NEAR(w.timeOf("call", "op", "UserCompletedAMiniGame") - t0, 2.8, kFrame + 1e-6);
    double fireworks = w.timeOf("play", "clip", "SoundFx/fireworks");
    EXPECT_NEAR(fireworks - t0, 2.8, kFrame + 1e-6);
    EXPECT_NEAR(w.timeOf("spawn", "template", "misc/myParticles") - t0, 2.8, kFrame + 1e-6);
    EXPECT_NEAR(w.timeOf("call", "op", "LoadNextGame") - t0, 6.55, kFrame + 1e-6);
    EXPECT_NEAR(w.timeOf("call", "op", "MusicStart") - t0, 6.55, kFrame + 1e-6);
    auto scenes = w.scenesLoaded();
    // This guards the index below, and also shows that the win loaded one scene and not a second
    // in the time left up to 8 s.
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_TRUE(isRotationScene(scenes[0]));
    EXPECT_NE(scenes[0], game);
    EXPECT_NEAR(w.timeOf("scene", "", "") - t0, 6.55, kFrame + 1e-6);
    EXPECT_TRUE(w.source("AppObject/Music").isPlaying());
    // The game loaded at the start made it 1, and the win's own load makes it 2.
    EXPECT_EQ(LevelLoader::levelCounter, 2);
}

TEST(WinFlow, AWinWhoseSceneTheChildLeftIsDroppedAndTheMusicComesBack) {
    struct Case {
        const char* name;
        double leaveAfter;  // seconds after WinDance
        bool byHomeButton;  // else the back key
    };
    // The two moments fall in different stages: 1.0 s is before the fireworks at 2.8 s, and 4.0 s
    // lies between them and the hand-over at 6.55 s.
    const Case cases[] = {
        {"back key during the dance", 1.0, false},
        {"home button during the dance", 1.0, true},
        {"back key during the fireworks", 4.0, false},
        {"home button during the fireworks", 4.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellWorld w;
        ASSERT_TRUE(w.load("MainMenu"));
        w.loadNextGame();
        w.advance(0.5);
        w.callApp("WinDance");
        w.advance(c.leaveAfter);
        if (c.byHomeButton) w.tap("button:MainMenu");
        else w.pressBack();
        ASSERT_EQ(w->sceneName(), "MainMenu");
        // In the fireworks rows UserCompletedAMiniGame has rightly been called at 2.8 s, so the
        // events are cleared to count only what comes after leaving.
        w.clearEvents();
        // Ten seconds reach well past 6.55 s, so a hand-over that was still waiting would have
        // shown itself.
        w.advance(10);
        EXPECT_EQ(w->sceneName(), "MainMenu") << "pulled out of the main menu";
        EXPECT_TRUE(w.scenesLoaded().empty());
        EXPECT_EQ(w.count("call", "op", "UserCompletedAMiniGame"), 0);
        EXPECT_EQ(w.count("call", "op", "LoadNextGame"), 0);
        EXPECT_TRUE(w.source("AppObject/Music").isPlaying());
        EXPECT_FALSE(w.feedback().handOverPending());
    }
}

TEST(WinFlow, AWinAskedForWithADelayDoesNotBeginInTheMenu) {
    ShellWorld w;
    ASSERT_TRUE(w.load("MainMenu"));
    w.loadNextGame();
    // The child leaves at 0.5 s, a second before the win is due. Unlike in the test above, the
    // dance has not begun, so neither the call nor the mascots may appear.
    w.feedback().callLater("WinDance", 1.5);  // as a manager asks, after its last answer's sound
    w.advance(0.5);
    w.pressBack();
    w.advance(10);
    EXPECT_EQ(w->sceneName(), "MainMenu");
    EXPECT_EQ(w.count("call", "op", "WinDance"), 0);
    EXPECT_EQ(w.count("spawn", "template", "Prefabs/Bodo_dance"), 0);
    EXPECT_TRUE(w.source("AppObject/Music").isPlaying());
}

TEST(WinFlow, MusicStartLeavesPlayingMusicAlone) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    w.advance(1);
    // The music that began with the scene is dropped from the record, so any entry on the music
    // source from here on comes from MusicStart.
    w.clearEvents();
    w.callApp("MusicStart");
    EXPECT_TRUE(w.clipsOn("AppObject/Music", false).empty()) << "restarted the playing music";
    // Once the music is stopped, the same call has to start it, which shows that it looks at
    // whether the source is playing.
    w.source("AppObject/Music").stop();
    w.callApp("MusicStart");
    EXPECT_EQ(w.clipsOn("AppObject/Music", false), std::vector<std::string>{"Music/theme"});
    EXPECT_TRUE(w.source("AppObject/Music").isPlaying());
}

// The win runs as far as its fireworks without the navigator. Only the last step fails: no scene
// is loaded, and an error naming the absent object is logged.
TEST(WinFlow, WithoutANavigatorTheSceneStays) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    w->findByName("_LevelLoader")->destroy();
    // The frame lets the removal take effect before the win begins.
    w.frame();
    w.clearEvents();
    w.callApp("WinDance");
    w.advance(8);
    EXPECT_EQ(w.count("spawn", "template", "misc/myParticles"), 1);
    EXPECT_TRUE(w.scenesLoaded().empty());
    EXPECT_EQ(w->sceneName(), "Lamps");
    bool logged = false;
    for (auto& l : w.logs(zb::LogLevel::Error)) logged = logged || l.find("_LevelLoader") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace shelltest
