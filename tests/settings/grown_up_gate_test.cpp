// The grown-up gate and the volumes: random taps almost never pass the gate; the right answer
// goes on with each guarded flow exactly as before, the cross leaves the app and the settings
// untouched; switched off, the flows run at once. Each volume step is kept across a restart and
// heard at its level; the music dips under a voice line.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "platform/ui/scroll_list.h"
#include "shell/grown_up_gate.h"
#include "shell/my_app_singleton.h"
#include "shell/sound_settings.h"
#include "tests/settings/settings_world.h"

using settingstest::SettingsWorld;

namespace {

const char* kGate = "UI Root/GrownUpGate";

// Null means that no gate is open, which the tests use as their check for a closed gate. Look the
// gate up again after a tap instead of keeping the pointer, because a tap can close it.
GrownUpGate* gateOf(zb::test::World& w) {
    zb::Object* g = w.find(kGate);
    return g ? g->get<GrownUpGate>() : nullptr;
}

// Types the answer on the keypad and ticks it, by real taps.
void passGate(zb::test::World& w) {
    GrownUpGate* g = gateOf(w);
    ASSERT_NE(g, nullptr) << "no gate to pass";
    for (char d : std::to_string(g->answer())) w.tap(std::string(kGate) + "/Panel/Keys/Key" + d);
    w.tap(std::string(kGate) + "/Panel/Keys/KeyOk");
    w.frame();
}

// A file that cannot be opened gives an empty string, so two readings of a file that does not
// exist compare as equal.
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A flow the gate guards: how to start it, and what shows it went on.
struct Flow {
    const char* name;
    // An ASSERT inside start ends that lambda alone; the test then goes on to its own checks of
    // the gate.
    std::function<void(SettingsWorld&)> start;
    // This may let a frame pass before it looks, as the settings flow does, so it is more than a
    // plain question. Call it after the checks that need the world as it stands.
    std::function<bool(SettingsWorld&)> wentOn;
};

// The list is built on the first call and shared by the tests. The lambdas capture nothing and
// work on the world they are given. The settings flow must stay first, since the wrong-key test
// takes flows()[0] and expects to remain on MainMenu.
const std::vector<Flow>& flows() {
    static const std::vector<Flow> f = {
        {"settings",
         [](SettingsWorld& w) {
             ASSERT_TRUE(w.load("MainMenu"));
             w.tap("UI Root/SettingsButton");
         },
         [](SettingsWorld& w) {
             w.frame();
             return w->sceneName() == "settings_temp";
         }},
        {"contact mail",
         [](SettingsWorld& w) {
             ASSERT_TRUE(w.load("MainMenu"));
             w.tap("UI Root/ContactButton");
         },
         [](SettingsWorld& w) { return w.native().mails.size() == 1; }},
        {"rating page",
         [](SettingsWorld& w) {
             w.reachEndScene();
             w.tap("UI Root/Review_Popup/Like");
         },
         [](SettingsWorld& w) { return w.native().urls.size() == 1 && w->preferences().has("reviewed"); }},
        {"dislike mail",
         [](SettingsWorld& w) {
             w.reachEndScene();
             w.tap("UI Root/Review_Popup/Dislike");
         },
         [](SettingsWorld& w) { return w.native().mails.size() == 1 && w->preferences().has("reviewed"); }},
        {"more-apps store link",
         [](SettingsWorld& w) {
             ASSERT_TRUE(w.load("MoreApps"));
             w.advance(0.5);
             auto* list = w.get("UI Root/AppList").get<zb::ScrollList>();
             ASSERT_GT(list->rowCount(), 0);
             // The tap goes to the place of the first row's Store child, which is why the row
             // count is asserted before row(0) is used.
             w.tapAt(list->row(0)->child("Store")->worldPosition());
         },
         [](SettingsWorld& w) { return w.native().urls.size() == 1; }},
    };
    return f;
}

}  // namespace

TEST(GrownUpGate, TenThousandRandomTapsPassItFewerThanOnceInAThousandTries) {
    SettingsWorld w;
    // The gate has to be switched on here: the world starts with it off, which the last loop of
    // the wrong-key test relies on.
    w->preferences().setInt(GrownUpGate::kPreference, 1);
    ASSERT_TRUE(w.load("MainMenu"));
    // The fixed seed makes the generator give the same numbers on each run, so a failure can be
    // repeated.
    std::mt19937 rng(7);
    int tries = 0, passes = 0;
    for (int tap = 0; tap < 10000; ++tap) {
        // A try lasts from one ask until a tap closes the gate, whether by a wrong key, the cross
        // or the right answer. The next round finds no gate and opens another. Passes are counted
        // in the callback given to ask.
        if (!gateOf(w)) {
            ++tries;
            GrownUpGate::ask(w.engine(), [&] { ++passes; });
            w.frame();
        }
        // Half the taps on a key (the likeliest place for a child's finger), half anywhere.
        zb::Vec3 at{std::uniform_real_distribution<float>(-960, 960)(rng),
                    std::uniform_real_distribution<float>(-540, 540)(rng), 0};
        if (rng() % 2) {
            zb::Object& keys = w.get(std::string(kGate) + "/Panel/Keys");
            auto& all = keys.children();
            // The remainder needs at least one child under Keys. The place drawn above is
            // replaced, not added to.
            at = all[rng() % all.size()]->worldPosition();
        }
        w.tapAt(at);
    }
    EXPECT_GT(tries, 500) << "the storm ended many tries";
    // This is passes / tries < 1 / 1000 in whole numbers. With 900 tries a single pass gives 1000
    // < 900 and fails; with 2500 tries two passes give 2000 < 2500 and hold.
    EXPECT_LT(passes * 1000, tries) << passes << " passes in " << tries << " tries";
}

TEST(GrownUpGate, TheRightAnswerGoesOnWithEachFlowAndTheCrossLeavesEverythingAsItWas) {
    for (const Flow& f : flows()) {
        SCOPED_TRACE(f.name);
        {
            // The answer and the cross each get a world of their own, so both start from the same
            // state and the mails, links and preferences of one cannot show up in the other.
            SettingsWorld w;
            w->preferences().setInt(GrownUpGate::kPreference, 1);
            f.start(w);
            ASSERT_NE(gateOf(w), nullptr) << "the gate comes first";
            EXPECT_TRUE(w.native().urls.empty() && w.native().mails.empty()) << "nothing leaves before the answer";
            passGate(w);
            EXPECT_EQ(gateOf(w), nullptr);
            EXPECT_TRUE(f.wentOn(w)) << "the flow goes on as before once the gate is passed";
        }
        {
            SettingsWorld w;
            w->preferences().setInt(GrownUpGate::kPreference, 1);
            f.start(w);
            ASSERT_NE(gateOf(w), nullptr);
            std::string scene = w->sceneName();
            // The file is read once the gate is up, so anything stored on the way to it is part of
            // the starting state. The later comparison covers just what the cross does.
            std::string stored = fileText(w.dataDir() + "/preferences.json");
            w.tap(std::string(kGate) + "/Panel/Close");
            // Half a second passes so that a change arriving some frames after the cross would be
            // seen too.
            w.advance(0.5);
            EXPECT_EQ(gateOf(w), nullptr);
            EXPECT_EQ(w->sceneName(), scene) << "back where the child was";
            EXPECT_TRUE(w.native().urls.empty() && w.native().mails.empty()) << "nothing left the app";
            EXPECT_EQ(fileText(w.dataDir() + "/preferences.json"), stored) << "nothing was stored";
        }
    }
}

TEST(GrownUpGate, AWrongKeyClosesItAndSwitchedOffTheFlowsRunAtOnce) {
    {
        SettingsWorld w;
        w->preferences().setInt(GrownUpGate::kPreference, 1);
        flows()[0].start(w);
        GrownUpGate* g = gateOf(w);
        ASSERT_NE(g, nullptr);
        char first = std::to_string(g->answer())[0];
        // The next digit up is wrong for the first place, and 9 turns to 1 to stay on a digit key.
        // An answer starting with 4 gets 5. One tap is enough, as the gate does not wait for the
        // tick to refuse it.
        char wrong = first == '9' ? '1' : static_cast<char>(first + 1);
        w.tap(std::string(kGate) + "/Panel/Keys/Key" + wrong);
        w.frame();
        EXPECT_EQ(gateOf(w), nullptr) << "a wrong key ends the try";
        EXPECT_EQ(w->sceneName(), "MainMenu");
    }
    for (const Flow& f : flows()) {
        SCOPED_TRACE(f.name);
        SettingsWorld w;  // the gate switched off
        f.start(w);
        EXPECT_EQ(gateOf(w), nullptr);
        EXPECT_TRUE(f.wentOn(w));
    }
}

TEST(GrownUpGate, TheSettingsSwitchStoresItsChoice) {
    SettingsWorld w;
    // The world comes with a stored value for the gate, so it is removed to test what an absent
    // one means.
    w->preferences().remove(GrownUpGate::kPreference);
    ASSERT_TRUE(w.load("settings_temp"));
    EXPECT_FALSE(w->preferences().has(GrownUpGate::kPreference)) << "showing the switch stores nothing";
    EXPECT_TRUE(GrownUpGate::enabled(w.engine())) << "absent means on";
    w.tap("UI Root/VolumePanel/Gate");
    // The fallback of -1 tells a missing value from a stored 0. Absent counts as on, so the first
    // tap switches off and stores 0, and the second stores 1.
    EXPECT_EQ(w->preferences().getInt(GrownUpGate::kPreference, -1), 0);
    w.tap("UI Root/VolumePanel/Gate");
    EXPECT_EQ(w->preferences().getInt(GrownUpGate::kPreference, -1), 1);
}

TEST(Volumes, EachStepIsKeptAcrossARestartAndHeardAtItsLevel) {
    struct Case {
        const char* row;
        zb::AudioGroup group;
        int step;
    };
    // Each row gets a different step, so a row wired to another row's group would show a wrong
    // level.
    const Case cases[] = {
        {"Voices", zb::AudioGroup::Voice, 1}, {"Sounds", zb::AudioGroup::Effects, 0}, {"Music", zb::AudioGroup::Music, 2}};
    std::string data = zb::test::tempDir("volumes");
    {
        SettingsWorld w(data);
        ASSERT_TRUE(w.load("settings_temp"));
        for (const Case& c : cases) {
            w.tap(std::string("UI Root/VolumePanel/") + c.row + "/Step" + std::to_string(c.step));
            EXPECT_FLOAT_EQ(w->mixer().groupVolume(c.group), SoundSettings::levelOf(c.step)) << c.row << " heard at once";
        }
    }
    // The data folder is what the two worlds share. The first world is gone at the end of its
    // block, before this one opens the folder. The settings scene is not loaded here, so the
    // levels must be applied without it.
    SettingsWorld again(data);
    ASSERT_TRUE(again.load("MainMenu"));
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(again->mixer().groupVolume(c.group), SoundSettings::levelOf(c.step)) << c.row << " after a restart";
    EXPECT_FLOAT_EQ(SoundSettings::levelOf(0), 0.f);
    EXPECT_FLOAT_EQ(SoundSettings::levelOf(3), 1.f);
}

TEST(Volumes, TheMusicDipsWhileAVoiceLineSpeaksAndComesBackAfter) {
    SettingsWorld w;
    ASSERT_TRUE(w.load("MainMenu"));
    auto& m = w->mixer();
    // groupVolume is the level that was set and heardVolume the one after the dip, so full stays
    // the reference for both voice lines.
    float full = m.groupVolume(zb::AudioGroup::Music);
    w.advance(zb::Mixer::kDuckRamp + 0.02);  // the dip comes along its ramp
    EXPECT_FLOAT_EQ(m.heardVolume(zb::AudioGroup::Music), full * SoundSettings::kMusicUnderVoice) << "under the greeting";
    // The loop waits for the level to be exactly full and gives up after 600 frames, so a dip that
    // does not end fails the next check instead of hanging the test. The music must be back before
    // the praise line, or its dip could not be told from the greeting's.
    for (int i = 0; i < 600 && m.heardVolume(zb::AudioGroup::Music) != full; ++i) w.frame();
    ASSERT_FLOAT_EQ(m.heardVolume(zb::AudioGroup::Music), full) << "back after the greeting";
    SharedFeedback::instance()->UserScoredAPoint();  // a praise line on the voice source
    w.advance(zb::Mixer::kDuckRamp + 0.02);
    EXPECT_FLOAT_EQ(m.heardVolume(zb::AudioGroup::Music), full * SoundSettings::kMusicUnderVoice);
    w.advance(6);
    EXPECT_FLOAT_EQ(m.heardVolume(zb::AudioGroup::Music), full) << "the music comes back after the line";
}
