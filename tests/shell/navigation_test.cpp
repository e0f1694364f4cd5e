// Scene navigation: the cycle of sixteen without repeats and the end scene, the back key
// (once per press), the refill of the rotation list whenever the main menu loads, the start-up
// scene, the scene picker, and a play-through from the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/ui/label.h"
#include "shell/testing_levels.h"
#include "tests/shell/shell_world.h"

namespace shelltest {
namespace {

// As a set, the names can be compared whatever order they were played in, and count() tells
// whether a scene belongs to the rotation.
std::set<std::string> allRotation() {
    auto& v = MyAppSingleton::rotationScenes();
    return {v.begin(), v.end()};
}

// One world plays a whole cycle: sixteen loads empty the list name by name, the seventeenth
// reaches the end scene, and the play button there opens the next cycle. The counter and the list
// are checked together, because both have to start over at the end scene.
TEST(Navigation, SixteenGamesWithoutRepeatsThenTheEndSceneAndANewCycle) {
    ShellWorld w;
    w->preferences().setInt("reviewed", 1);  // no review pop-up over the end scene's buttons
    ASSERT_TRUE(w.load("MainMenu"));
    w.clearEvents();
    std::vector<std::string> played;
    // Each load takes one name off the list and adds one to the counter: after the first (i = 0)
    // the counter is 1 and 15 names are left, after the last (i = 15) it is 16 and none are left.
    for (int i = 0; i < 16; ++i) {
        w.loadNextGame();
        played.push_back(w->sceneName());
        EXPECT_EQ(LevelLoader::levelCounter, i + 1);
        EXPECT_EQ(w.app().gamesList.size(), static_cast<size_t>(15 - i));
    }
    // A repeated game would leave the set with fewer than sixteen names, so equality with the full
    // rotation also proves that nothing came twice.
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), allRotation());
    EXPECT_EQ(played.size(), 16u);

    w.loadNextGame();
    EXPECT_EQ(w->sceneName(), "GameEnd");
    EXPECT_EQ(LevelLoader::levelCounter, 0);
    EXPECT_EQ(w.app().gamesList, MyAppSingleton::rotationScenes());

    // Each line is cut from "levelCounter " on, so whatever the logger puts before it does not
    // matter. The seventeen loads above leave the values 0 to 16 in order.
    std::vector<std::string> counted;
    for (auto& l : w.logs(zb::LogLevel::Info))
        if (l.find("levelCounter ") != std::string::npos) counted.push_back(l.substr(l.find("levelCounter ")));
    // This has to stop the test on a mismatch, because the loop below indexes up to counted[16].
    ASSERT_EQ(counted.size(), 17u);
    for (int i = 0; i <= 16; ++i) EXPECT_EQ(counted[i], "levelCounter " + std::to_string(i));

    // The end scene's play button starts the next cycle.
    w.tap("button:LoadNextGame");
    // A frame runs before the scene name is read, just as loadNextGame() runs one itself.
    w.frame();
    EXPECT_TRUE(allRotation().count(w->sceneName())) << w->sceneName();
    EXPECT_EQ(LevelLoader::levelCounter, 1);
}

// Each block builds its own world, since a quit request or a held key would otherwise carry over
// into the next check. The braces also end one world before the next begins, which the ShellWorld
// constructor expects.
TEST(Navigation, BackKeyOncePerPress) {
    {
        SCOPED_TRACE("in a mini-game: the main menu, the list refilled, the counter kept");
        ShellWorld w;
        ASSERT_TRUE(w.load("MainMenu"));
        for (int i = 0; i < 3; ++i) w.loadNextGame();
        w.pressBack();
        EXPECT_EQ(w->sceneName(), "MainMenu");
        EXPECT_FALSE(w->quitRequested());
        // The back key refills the list but leaves the counter at 3, while the home button sets it
        // to 0. The two tests that follow show what each means for the length of the cycle.
        EXPECT_EQ(LevelLoader::levelCounter, 3);
        EXPECT_EQ(w.app().gamesList.size(), 16u);
    }
    {
        SCOPED_TRACE("on the main menu: quits");
        ShellWorld w;
        ASSERT_TRUE(w.load("MainMenu"));
        w.pressBack();
        EXPECT_TRUE(w->quitRequested());
    }
    {
        SCOPED_TRACE("held across the scene change: the main menu stays until the next press");
        ShellWorld w;
        ASSERT_TRUE(w.load("MainMenu"));
        w.loadNextGame();
        // The key goes down and is not released, so the second that follows is many frames of one
        // press. That press may be used once, for leaving the game; if the menu took it as well,
        // the app would quit.
        w->input().queueBack(true);
        w.advance(1.0);
        EXPECT_EQ(w->sceneName(), "MainMenu");
        EXPECT_FALSE(w->quitRequested());
        // Letting go must not count as a press either. Only the new press after it quits.
        w->input().queueBack(false);
        w.frame();
        EXPECT_FALSE(w->quitRequested());
        w.pressBack();
        EXPECT_TRUE(w->quitRequested());
    }
}

// The end of the cycle depends on the counter, not on an empty list. Five games bring the counter
// to 5, the back key refills the list to 16 but keeps the 5, and eleven more games make 16. The
// list then still holds 16 - 11 = 5 names, yet the next load goes to the end scene.
TEST(Navigation, BackAfterTheFifthGameEndsTheCycleElevenGamesLater) {
    ShellWorld w;
    ASSERT_TRUE(w.load("MainMenu"));
    for (int i = 0; i < 5; ++i) w.loadNextGame();
    w.pressBack();
    ASSERT_EQ(w->sceneName(), "MainMenu");
    for (int i = 0; i < 11; ++i) {
        w.loadNextGame();
        EXPECT_TRUE(allRotation().count(w->sceneName())) << "game " << i + 1 << ": " << w->sceneName();
    }
    EXPECT_EQ(w.app().gamesList.size(), 5u);  // five names never played in this cycle
    w.loadNextGame();
    EXPECT_EQ(w->sceneName(), "GameEnd");
}

// The home button sets the counter back to 0, so sixteen more games fit before the end scene. Had
// the 7 been kept, the end scene would have come on the tenth load, after 7 + 9 = 16 games.
TEST(Navigation, TheMainMenuOnItsOwnStartsAFreshCycle) {
    ShellWorld w;
    ASSERT_TRUE(w.load("MainMenu"));
    for (int i = 0; i < 7; ++i) w.loadNextGame();
    w.tap("button:MainMenu");
    w.frame();
    ASSERT_EQ(w->sceneName(), "MainMenu");
    EXPECT_EQ(LevelLoader::levelCounter, 0);
    for (int i = 0; i < 16; ++i) w.loadNextGame();
    EXPECT_NE(w->sceneName(), "GameEnd");
    w.loadNextGame();
    EXPECT_EQ(w->sceneName(), "GameEnd");
}

// Every way back to the main menu has to refill the list from the copy that matches the difficulty
// in force when the menu loads. With nothing stored, the normal copy is used.
TEST(Navigation, TheMainMenuByAnyRouteRefillsFromTheCopyTheDifficultySelects) {
    enum class Route { BackKey, HomeButton, AgeEasy, AgeNormal };
    struct Case {
        const char* name;
        Route route;
        const char* stored;  // "DifficultyLevel" before the route ("" = none)
        const char* copy;    // "easy" or "normal"
    };
    // In the two "choosing" rows the stored level is the opposite of the wanted copy, so they pass
    // only if the choice takes effect before the menu refills the list.
    const Case cases[] = {
        {"back key, easy stored", Route::BackKey, "easy", "easy"},
        {"back key, normal stored", Route::BackKey, "normal", "normal"},
        {"back key, nothing stored", Route::BackKey, "", "normal"},
        {"home button, easy stored", Route::HomeButton, "easy", "easy"},
        {"home button, nothing stored", Route::HomeButton, "", "normal"},
        {"choosing easy", Route::AgeEasy, "normal", "easy"},
        {"choosing normal", Route::AgeNormal, "easy", "normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellWorld w;
        // Starting in a mini-game gives an app object whose copies can be changed before any main
        // menu has loaded and refilled from them.
        ASSERT_TRUE(w.load("Lamps"));
        // Tell the two copies apart (their real contents are the same sixteen names).
        w.app().gamesList_easy_reference = {"EasyCopy"};
        w.app().gamesList_reference = {"NormalCopy"};
        // An empty string leaves the key absent, which is the "nothing stored" case, rather than
        // storing an empty value.
        if (*c.stored) w->preferences().setString("DifficultyLevel", c.stored);
        LevelLoader* loader = w->findByName("_LevelLoader")->get<LevelLoader>();
        switch (c.route) {
            case Route::BackKey: w.pressBack(); break;
            case Route::HomeButton:
                w.tap("button:MainMenu");
                w.frame();
                break;
            case Route::AgeEasy:
                w.call(*loader, "AgeEasy");
                w.frame();
                break;
            case Route::AgeNormal:
                w.call(*loader, "AgeNormal");
                w.frame();
                break;
        }
        ASSERT_EQ(w->sceneName(), "MainMenu");
        std::string want = std::string(c.copy) == "easy" ? "EasyCopy" : "NormalCopy";
        EXPECT_EQ(w.app().gamesList, std::vector<std::string>{want});
    }
}

// The checks at 0.45 s and 0.55 s lie on either side of the half second. The 7 is a value that
// differs from the 1 of a first opening, so finding it again shows that an existing mark is not
// overwritten.
TEST(Navigation, StartUpWaitsHalfASecondAndMarksTheFirstOpening) {
    for (bool openedBefore : {false, true}) {
        SCOPED_TRACE(openedBefore ? "opened before" : "first opening");
        ShellWorld w;
        if (openedBefore) w->preferences().setInt("firstTimeOpening", 7);
        ASSERT_TRUE(w.load("FirstScene"));
        w.advance(0.45);
        EXPECT_EQ(w->sceneName(), "FirstScene");
        w.advance(0.1);
        EXPECT_EQ(w->sceneName(), "MainMenu");
        EXPECT_EQ(w->preferences().getInt("firstTimeOpening"), openedBefore ? 7 : 1);
    }
}

TEST(Navigation, PlayThroughFromTheStart) {
    ShellWorld w;
    ASSERT_TRUE(w.load("FirstScene"));
    // The start-up scene brings no app object; it first appears with the main menu.
    EXPECT_EQ(MyAppSingleton::Instance(), nullptr);
    w.advance(0.6);
    ASSERT_EQ(w->sceneName(), "MainMenu");
    w.frame();
    // The greeting is played as a one-shot, hence the true; the music further down is an ordinary
    // play and is asked for with false.
    EXPECT_EQ(w.clipsOn("AppObject/Voice", true),
              std::vector<std::string>{"Lines/UserMessages/Halloween_monsters need your help"});
    EXPECT_TRUE(w.source("AppObject/Music").isPlaying());

    w.advance(3);
    w.tap("button:LoadNextGame");
    w.frame();
    std::string game = w->sceneName();
    EXPECT_TRUE(allRotation().count(game)) << game;
    EXPECT_EQ(LevelLoader::levelCounter, 1);

    // One app object, the same as before, and no second greeting back on the menu.
    MyAppSingleton* app = MyAppSingleton::Instance();
    w.pressBack();
    w.advance(1);
    ASSERT_EQ(w->sceneName(), "MainMenu");
    EXPECT_EQ(MyAppSingleton::Instance(), app);
    // The same pointer would not reveal a second app object left beside the first when the menu
    // loaded again, so all objects are counted.
    int apps = 0;
    w->forEachObject([&](zb::Object& o) {
        if (o.get<MyAppSingleton>()) ++apps;
    });
    EXPECT_EQ(apps, 1);
    // The events were not cleared since the start, so exactly one entry means the first greeting
    // and no other.
    EXPECT_EQ(w.clipsOn("AppObject/Voice", true).size(), 1u);
    EXPECT_EQ(w.clipsOn("AppObject/Music", false).size(), 1u) << "the music plays on across scenes";
}

TEST(Navigation, AMiniGameStartedAloneHasItsAppObjectAndNoGreeting) {
    ShellWorld w;
    ASSERT_TRUE(w.load("ToyWords_2"));
    w.frame();
    ASSERT_NE(MyAppSingleton::Instance(), nullptr);
    EXPECT_TRUE(w.clipsOn("AppObject/Voice", true).empty());
    EXPECT_EQ(w.app().gamesList.size(), 16u);
    EXPECT_TRUE(w.source("AppObject/Music").isPlaying());
    // The greeting check above reads one-shots and the praise check below ordinary plays on the
    // same source, so the list below holds only what was not a one-shot.
    w.waitVoiceQuiet();
    w.callApp("UserScoredAPoint");
    EXPECT_EQ(w.clipsOn("AppObject/Voice", false), std::vector<std::string>{"Lines/Congrats/congrats2"});
}

TEST(Navigation, MenuButtonsReachTheirScenes) {
    struct Case {
        const char* op;
        const char* scene;  // requested scene ("" = none)
    };
    const Case cases[] = {
        {"LoadSettings", "settings_temp"}, {"ShowMoreApps", "MoreApps"}, {"ContactUs", ""}, {"GhostPressed", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        ShellWorld w;
        ASSERT_TRUE(w.load("MainMenu"));
        w.clearEvents();
        w.tap(std::string("button:") + c.op);
        w.frame();
        EXPECT_EQ(w.count("call", "op", c.op), 1);
        bool asked = false;
        // A scene that cannot be loaded leaves an error with its name in single quotes, and that
        // is the proof that the button asked for it. For rows without a scene the result is not
        // used.
        for (auto& l : w.logs(zb::LogLevel::Error))
            asked = asked || l.find(std::string("'") + c.scene + "'") != std::string::npos;
        if (*c.scene) EXPECT_TRUE(asked) << "no load of " << c.scene << " was tried";  // not built yet here
        else EXPECT_EQ(w->sceneName(), "MainMenu");
    }
}

TEST(Navigation, TheGhostGigglesAndTheSpeakerStartsAgainWhenPressed) {
    ShellWorld w;
    ASSERT_TRUE(w.load("MainMenu"));
    w.tap("button:GhostPressed");
    EXPECT_EQ(w.clipsOn("UI Root/Ghost/Giggle", false), std::vector<std::string>{"SoundFx/giggle"});

    ASSERT_TRUE(w.load("Lamps"));
    w.tap("button:Play_UserMessage");
    w.advance(0.3);
    // The line must still be playing here, otherwise the second press would only show a fresh
    // start and not a restart in the middle.
    ASSERT_TRUE(w.source("UI Root/Speaker/Voice").isPlaying());
    w.tap("button:Play_UserMessage");
    EXPECT_EQ(w.clipsOn("UI Root/Speaker/Voice", false).size(), 2u);
}

TEST(Navigation, TheScenePickerStaysWithinTheSceneOrder) {
    // The size of the scene order is known only once a world is loaded, so the table holds this
    // marker and the loop swaps in the real index. It cannot clash with a real position, as those
    // start at 0.
    constexpr int kLast = -1;  // the last number of the scene order
    struct Case {
        int start;
        std::vector<const char*> presses;
        int want;
    };
    // Presses beyond either end are ignored, not wrapped round: from 2, three times "Down" gives
    // 1, 0 and 0 again.
    const Case cases[] = {
        {0, {"Down"}, 0},  // never below the first scene
        {0, {"Up", "Up"}, 2},
        {15, {"Up", "Up", "Up"}, 18},  // on past the rotation's sixteen
        {2, {"Down", "Down", "Down"}, 0},
        {kLast, {"Up"}, kLast},  // never past the last scene
    };
    for (const Case& c : cases) {
        ShellWorld w;
        ASSERT_TRUE(w.load("TestLevels"));
        const int last = static_cast<int>(w->sceneOrder().size()) - 1;
        // The row from 15 to 18 needs a scene after 18, or it would not tell free movement from
        // stopping at the end.
        ASSERT_GT(last, 18);
        auto* picker = w->findByName("Picker")->get<Testing_Levels>();
        picker->testLevel = c.start == kLast ? last : c.start;
        for (const char* p : c.presses) w.tap(std::string("button:") + p);
        const int want = c.want == kLast ? last : c.want;
        EXPECT_EQ(picker->testLevel, want);
        EXPECT_EQ(w->findByPath("UI Root/Number")->get<zb::Label>()->text(), std::to_string(want));
    }
    ShellWorld w;
    ASSERT_TRUE(w.load("TestLevels"));
    // Ten presses reach index 10, so the picker begins at 0 in a newly loaded scene. A scene
    // loaded this way is not counted as a game of the cycle.
    for (int i = 0; i < 10; ++i) w.tap("button:Up");
    w.tap("button:LoadTestLevel");
    w.frame();
    EXPECT_EQ(w->sceneName(), w->sceneOrder()[10]);
    EXPECT_EQ(LevelLoader::levelCounter, 0);
}

}  // namespace
}  // namespace shelltest
