// The shared voice feedback: the three rotations from a fresh start, praise that is always
// given at once (replacing what its voice says) and a try-again refused uncounted while its
// voice speaks, the reminder after every third counted wrong answer, lines that wait a second
// at most behind another voice line (and are dropped once no longer current), instructions
// heard whole, one chime a frame, and fireworks that need a finger.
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
        {"UserScoredAPoint",
         "AppObject/Voice",
         false,
         {"Lines/Congrats/congrats2", "Lines/Congrats/congrats3", "Lines/Congrats/congrats4", "Lines/Congrats/congrats1",
          "Lines/Congrats/congrats2"}},
        {"UserMadeAMistake",
         "AppObject/Voice",
         false,
         {"Lines/TryAgain/mistake2", "Lines/TryAgain/mistake3", "Lines/TryAgain/mistake1", "Lines/TryAgain/mistake2"}},
        {"WinDance",
         "AppObject/WinLines",
         true,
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
    EXPECT_EQ(w.feedback().lastGameWinMessage, "gameWin1");
}

double heardAt(const ShellWorld& w, const std::string& clip);

TEST(Feedback, PraiseReplacesWhatItsVoiceSaysAndATryAgainThereIsRefusedUncounted) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    w.callApp("UserScoredAPoint");
    w.advance(0.2);
    ASSERT_TRUE(w.feedback().userMessageAudio->isPlaying());
    w.callApp("UserMadeAMistake");  // while the praise sounds: neither voiced nor counted
    w.advance(0.6);
    EXPECT_EQ(w.clipsOn("AppObject/Voice", false), std::vector<std::string>{"Lines/Congrats/congrats2"});
    EXPECT_EQ(w.feedback().lastMistakeMessage, "mistake1");
    EXPECT_EQ(w.count("call", "op", "WrongAnswer"), 0);
    EXPECT_EQ(w.count("voice", "action", "refused"), 1);

    // A right answer while the try-again sounds: its praise at once, the try-again cut short.
    w.waitVoiceQuiet();
    w.callApp("UserMadeAMistake");
    w.advance(0.3);
    double right = w->now();
    w.callApp("UserScoredAPoint");
    EXPECT_NEAR(heardAt(w, "Lines/Congrats/congrats3"), right, 1e-9);
    auto replaced = w.eventsOf("voice");
    std::erase_if(replaced, [](auto& e) { return e.str("action") != "replaced"; });
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0].str("clip"), "Lines/TryAgain/mistake2") << "the cut is traced";
    // And the next praise while that one sounds replaces it, carrying the rotation on.
    w.advance(0.3);
    w.callApp("UserScoredAPoint");
    EXPECT_EQ(w.clipsOn("AppObject/Voice", false).back(), "Lines/Congrats/congrats4");
    EXPECT_EQ(w.count("voice", "action", "replaced"), 2);
}

TEST(Feedback, EveryThirdCountedWrongAnswerPlaysTheSpeakerWhenTheLineEnds) {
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
        EXPECT_EQ(w.feedback().wrongAnswerCount, i - 1) << "counted only 0.5 s after the line";
        w.advance(0.1);
        EXPECT_EQ(w.feedback().wrongAnswerCount, i);
        EXPECT_EQ(static_cast<int>(w.clipsOn(speaker, false).size()), i / 3) << "after wrong answer " << i;
    }
    // Asked for half a second after the third line, heard once that line has ended.
    EXPECT_NEAR(w.timeOf("play", "source", speaker) - third, 0.5, kFrame + 1e-6);
    double reminder = w.timeOf("start", "source", speaker);
    EXPECT_NEAR(reminder - third, w->resources().clip("Lines/TryAgain/mistake1")->length, kFrame + 1e-6);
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
    EXPECT_EQ(w.feedback().wrongAnswerCount, 3);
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

TEST(Feedback, OneChimeAFrame) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    auto sounding = [&] {
        int n = 0;
        for (auto& v : w->mixer().voices())
            if (v.source.get() == w.feedback().magicAudioSource.get()) ++n;
        return n;
    };
    w.callApp("MagicSoundFx");
    w.callApp("MagicSoundFx");  // the same frame: one chime, not a doubled one
    EXPECT_EQ(sounding(), 1);
    EXPECT_EQ(w.count("skip", "clip", "SoundFx/magic-chime-01"), 1);
    w.frame();
    w.callApp("MagicSoundFx");  // the next frame layers a second over the first
    EXPECT_EQ(sounding(), 2);
    EXPECT_EQ(w.clipsOn("AppObject/MagicAudio", true).size(), 2u);
}

// When a line asked for on a source was first heard (its "start" after waiting, or its play).
double heardAt(const ShellWorld& w, const std::string& clip) {
    for (auto& e : w.events)
        if (e.str("clip") == clip && (e.ev == "start" || (e.ev == "play" && !e.field("waits")))) return e.t;
    return -1;
}

double lengthOf(ShellWorld& w, const std::string& clip) { return w->resources().clip(clip)->length; }

const char* const kSpeaker = "button:Play_UserMessage";
const char* const kLongLine = "Lines/UserMessages/Halloween_monsters need your help";

// A game's narration: a voice source of the scene that speaks a long line as a word (a one-shot).
void narrate(ShellWorld& w) {
    zb::Object* o = w->createObject("Narration", w->findByName("UI Root"));
    auto* s = o->add<zb::AudioSource>();
    s->group = "voice";
    s->playOver(kLongLine);
}

// A short word of the game's own (a one-shot).
void say(ShellWorld& w, const std::string& clip) {
    zb::Object* o = w->createObject("Word", w->findByName("UI Root"));
    auto* s = o->add<zb::AudioSource>();
    s->group = "voice";
    s->playOver(clip);
}

// A line of the game's own (the source's clip, as an instruction is).
void sayOwn(ShellWorld& w, const std::string& clip) {
    zb::Object* o = w->createObject("Own", w->findByName("UI Root"));
    auto* s = o->add<zb::AudioSource>();
    s->group = "voice";
    s->play(clip);
}

TEST(Feedback, PraiseAndTryAgainBehindAnotherLine) {
    struct Case {
        const char* op;
        const char* line;
        bool ownLine;       // behind a long line of the game's own, else behind a word
        const char* heard;  // "at once": after kPraiseWait, cutting the word; "after": when the word ends; "never"
    };
    const Case cases[] = {
        {"UserScoredAPoint", "Lines/Congrats/congrats2", false, "at once"},
        {"UserMadeAMistake", "Lines/TryAgain/mistake2", false, "after"},
        {"UserScoredAPoint", "Lines/Congrats/congrats2", true, "never"},
        {"UserMadeAMistake", "Lines/TryAgain/mistake2", true, "never"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + (c.ownLine ? " behind the game's own line" : " behind a word"));
        ShellWorld w;
        ASSERT_TRUE(w.load("Lamps"));
        const char* before = c.ownLine ? kLongLine : "Lines/Alphabet/a";
        ASSERT_GT(lengthOf(w, "Lines/Alphabet/a"), zb::Mixer::kPraiseWait + 0.2);
        ASSERT_GT(lengthOf(w, kLongLine), 2.0);
        if (c.ownLine) sayOwn(w, before);
        else say(w, before);
        double said = w->now();
        w.advance(0.1);
        double asked = w->now();
        w.callApp(c.op);
        EXPECT_TRUE(w.feedback().userMessageAudio->isWaiting());
        w.waitVoiceQuiet();
        if (std::string(c.heard) == "never") {
            EXPECT_LT(heardAt(w, c.line), 0) << "a late line belongs to nothing";
            EXPECT_EQ(w.count("voice", "action", "dropped"), 1);
            EXPECT_EQ(w.count("voice", "action", "cut"), 0) << "the game's own line is heard whole";
        } else if (std::string(c.heard) == "at once") {
            EXPECT_NEAR(heardAt(w, c.line) - asked, zb::Mixer::kPraiseWait, kFrame + 1e-6);
            EXPECT_EQ(w.count("voice", "action", "cut"), 1);
        } else {
            EXPECT_NEAR(heardAt(w, c.line) - said, lengthOf(w, before), kFrame + 1e-6);
        }
    }
}

TEST(Feedback, ASecondRequestWhileTheFirstStillWaits) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    say(w, "Lines/Alphabet/a");
    w.advance(0.1);
    w.callApp("UserScoredAPoint");
    ASSERT_TRUE(w.feedback().userMessageAudio->isWaiting());
    w.callApp("UserMadeAMistake");  // refused while the praise waits, and not counted
    w.callApp("UserScoredAPoint");  // the newer praise takes the waiting one's place
    w.waitVoiceQuiet();
    w.advance(1);
    EXPECT_EQ(w.clipsOn("AppObject/Voice", false),
              (std::vector<std::string>{"Lines/Congrats/congrats2", "Lines/Congrats/congrats3"}))
        << "both asked for";
    EXPECT_LT(heardAt(w, "Lines/Congrats/congrats2"), 0) << "the first never heard";
    EXPECT_GT(heardAt(w, "Lines/Congrats/congrats3"), 0);
    EXPECT_EQ(w.count("voice", "action", "replaced"), 1);
    EXPECT_EQ(w.count("voice", "action", "refused"), 1);
    EXPECT_EQ(w.count("call", "op", "WrongAnswer"), 0);
}

TEST(Feedback, AnAnswerNeverCutsTheInstruction) {
    ShellWorld w;
    ASSERT_TRUE(w.load("Lamps"));
    w.tap(kSpeaker);
    w.advance(0.5);
    w.callApp("UserScoredAPoint");
    w.advance(0.3);
    EXPECT_TRUE(w.source("UI Root/Speaker/Voice").isPlaying()) << "the instruction is heard whole";
    EXPECT_EQ(w.count("stop", "source", "UI Root/Speaker/Voice"), 0);
}

TEST(Feedback, AWaitingLineNoLongerCurrentIsDropped) {
    struct Case {
        const char* name;
        bool byWin;  // else the scene changes
    };
    for (const Case& c : {Case{"the scene changed", false}, Case{"the game is won", true}}) {
        SCOPED_TRACE(c.name);
        ShellWorld w;
        ASSERT_TRUE(w.load("MainMenu"));
        w.loadNextGame();
        w.waitVoiceQuiet();
        narrate(w);
        w.callApp("UserScoredAPoint");
        ASSERT_TRUE(w.feedback().userMessageAudio->isWaiting());
        if (c.byWin) w.callApp("WinDance");
        else w.loadNextGame();
        w.waitVoiceQuiet();
        EXPECT_EQ(w.count("drop", "why", c.name), 1);
        EXPECT_LT(heardAt(w, "Lines/Congrats/congrats2"), 0) << "never heard";
    }
}

TEST(Feedback, TheWinEndsTheInstructionAndItsLineFollowsTheLastWord) {
    ShellWorld w;
    ASSERT_TRUE(w.load("MainMenu"));
    w.loadNextGame();
    w.waitVoiceQuiet();
    w.tap(kSpeaker);
    w.advance(0.3);
    w.callApp("WinDance");
    EXPECT_FALSE(w.source("UI Root/Speaker/Voice").isPlaying()) << "the instruction stops at the win";
    EXPECT_GE(heardAt(w, "Lines/GameWin/welldone3-03_REDO"), 0) << "the win line at once";
    w.advance(0.5);
    w.clearEvents();
    w.tap(kSpeaker);
    EXPECT_EQ(w.count("skip", "why", "held"), 1) << "no instruction during the celebration";
    EXPECT_FALSE(w.source("UI Root/Speaker/Voice").isPlaying());
}

}  // namespace
}  // namespace shelltest
