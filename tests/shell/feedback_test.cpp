// The app object's voice feedback: the three rotations from a fresh start, the busy voice
// that drops a request without counting it, the reminder after every third counted wrong
// answer, the chime, and fireworks that need a finger.
#include <gtest/gtest.h>

#include "tests/shell/shell_world.h"

namespace shelltest {
namespace {

constexpr double kFrame = zb::test::World::kStep;

TEST(Feedback, RotationsFromAFreshStart) {
    struct Case {
        const char* op;
        const char* source;
        bool oneShot;
        std::vector<std::string> lines;  // four turns from a fresh start
    };
    const Case cases[] = {
        {"UserScoredAPoint", "AppObject/Voice", false,
         {"Lines/Congrats/congrats2", "Lines/Congrats/congrats3", "Lines/Congrats/congrats4", "Lines/Congrats/congrats1",
          "Lines/Congrats/congrats2"}},
        {"UserMadeAMistake", "AppObject/Voice", false,
         {"Lines/TryAgain/mistake2", "Lines/TryAgain/mistake3", "Lines/TryAgain/mistake1", "Lines/TryAgain/mistake2"}},
        {"WinDance", "AppObject/WinLines", true,
         {"Lines/GameWin/welldone3-03_REDO", "Lines/GameWin/welldone3-01", "Lines/GameWin/welldone3-02",
          "Lines/GameWin/welldone3-03_REDO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        ShellWorld w;
        ASSERT_TRUE(w.load("Lamps"));
        for (size_t i = 0; i < c.lines.size(); ++i) {
            w.waitVoiceQuiet();
            w.callApp(c.op);
        }
        EXPECT_EQ(w.clipsOn(c.source, c.oneShot), c.lines);
    }
}

TEST(Feedback, WinDanceAndWinDanceWrenShareOneRotation) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    w.callApp("WinDanceWren");
    w.callApp("WinDance");
    w.callApp("WinDanceWren");
    EXPECT_EQ(w.clipsOn("AppObject/WinLines", true),
              (std::vector<std::string>{"Lines/GameWin/welldone3-03_REDO", "Lines/GameWin/welldone3-01",
                                        "Lines/GameWin/welldone3-02"}));
    EXPECT_EQ(w.app().lastGameWinMessage, "gameWin1");
}

TEST(Feedback, ARequestWhileTheVoicePlaysIsDroppedAndNotCounted) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    w.callApp("UserScoredAPoint");
    w.advance(0.2);
    ASSERT_TRUE(w.app().userMessageAudio->isPlaying());
    w.callApp("UserScoredAPoint");
    w.callApp("UserMadeAMistake");
    w.advance(1.0);
    EXPECT_EQ(w.clipsOn("AppObject/Voice", false), std::vector<std::string>{"Lines/Congrats/congrats2"});
    EXPECT_EQ(w.app().lastScoreMessage, "congrats2");
    EXPECT_EQ(w.app().lastMistakeMessage, "mistake1");
    EXPECT_EQ(w.count("call", "op", "WrongAnswer"), 0);
    EXPECT_EQ(w.app().wrongAnswerCount, 0);

    // The next praise carries on from where the first left the rotation.
    w.waitVoiceQuiet();
    w.callApp("UserScoredAPoint");
    EXPECT_EQ(w.clipsOn("AppObject/Voice", false).back(), "Lines/Congrats/congrats3");
}

TEST(Feedback, EveryThirdCountedWrongAnswerPlaysTheSpeakerHalfASecondAfterTheLine) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    const std::string speaker = "UI Root/Speaker/Voice";
    double third = -1;
    for (int i = 1; i <= 6; ++i) {
        w.waitVoiceQuiet();
        w.advance(0.6);  // the previous WrongAnswer has run
        if (i == 3) third = w->now();
        w.callApp("UserMadeAMistake");
        w.advance(0.45);
        EXPECT_EQ(w.app().wrongAnswerCount, i - 1) << "counted only 0.5 s after the line";
        w.advance(0.1);
        EXPECT_EQ(w.app().wrongAnswerCount, i);
        EXPECT_EQ(static_cast<int>(w.clipsOn(speaker, false).size()), i / 3) << "after wrong answer " << i;
    }
    double reminder = w.timeOf("play", "source", speaker);
    EXPECT_NEAR(reminder - third, 0.5, kFrame + 1e-6);
}

TEST(Feedback, TheReminderCountCarriesAcrossScenes) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    for (int i = 0; i < 2; ++i) {
        w.waitVoiceQuiet();
        w.callApp("UserMadeAMistake");
        w.advance(0.6);
    }
    ASSERT_TRUE(w.load("Lamps"));  // another mini-game; the survivor keeps its count
    w.waitVoiceQuiet();
    w.callApp("UserMadeAMistake");
    w.advance(0.6);
    EXPECT_EQ(w.app().wrongAnswerCount, 3);
    EXPECT_EQ(w.clipsOn("UI Root/Speaker/Voice", false).size(), 1u);
}

TEST(Feedback, FireworksNeedAFingerAndRemoveThemselves) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    const zb::Vec3 at{200, -100, 0};

    // The mouse alone: nothing.
    zb::Vec3 s = w.screenOf(at);
    w->input().queuePointer({zb::PointerEvent::Kind::Down, zb::kMousePointer, s.x, s.y});
    w.frame();
    w.callApp("AddFireworks");
    EXPECT_EQ(w.count("spawn", "template", "Prefabs/Fireworks"), 0);
    w->input().queuePointer({zb::PointerEvent::Kind::Up, zb::kMousePointer, s.x, s.y});
    w.frame();

    // Two fingers' worth of bursts, 0.5 s apart: each at the first touch, each gone 1.2 s later.
    w.touchDown(at, 1);
    w.frame();
    w.callApp("AddFireworks");
    double first = w->now();
    w.advance(0.5);
    w.callApp("AddFireworks");
    double second = w->now();
    w.touchUp(at, 1);
    w.advance(2.0);
    auto spawns = w.eventsOf("spawn");
    ASSERT_EQ(w.count("spawn", "template", "Prefabs/Fireworks"), 2);
    for (auto& e : spawns) {
        if (e.str("template") != "Prefabs/Fireworks") continue;
        auto* pos = e.field("pos");
        ASSERT_TRUE(pos && pos->isArray());
        EXPECT_NEAR(pos->items[0].number, at.x, 1);
        EXPECT_NEAR(pos->items[1].number, at.y, 1);
    }
    std::vector<double> gone;
    for (auto& e : w.eventsOf("destroy"))
        if (e.str("object").rfind("Fireworks", 0) == 0) gone.push_back(e.t);
    ASSERT_EQ(gone.size(), 2u);
    EXPECT_NEAR(gone[0] - first, 1.2, kFrame + 1e-6);
    EXPECT_NEAR(gone[1] - second, 1.2, kFrame + 1e-6);
}

TEST(Feedback, TwoChimesInOneFrameLayer) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    w.callApp("MagicSoundFx");
    w.callApp("MagicSoundFx");
    auto chimes = w.clipsOn("AppObject/MagicAudio", true);
    EXPECT_EQ(chimes, (std::vector<std::string>{"SoundFx/magic-chime-01", "SoundFx/magic-chime-01"}));
    int sounding = 0;  // both layered, neither replaced the other
    for (auto& v : w->mixer().voices())
        if (v.source.get() == w.app().magicAudioSource.get()) ++sounding;
    EXPECT_EQ(sounding, 2);
}

}  // namespace
}  // namespace shelltest
