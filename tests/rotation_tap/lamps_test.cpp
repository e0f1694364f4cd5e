// The lamps on the real scene: a target of 4 to 8 shown and spoken, every tap lit and counted
// aloud with the new score (a lit lamp counts again), two chimes and praise below the target,
// one chime and the dance 0.7 s after the last, and nothing after the win; the instruction waits
// its turn behind another voice, line by line.
#include <gtest/gtest.h>

#include <set>

#include "minigames/rotation/lamps_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "tests/rotation_tap/tap_games.h"

namespace {

Lamps_Manager& manager(zb::test::World& w) { return *w.get("GameController").get<Lamps_Manager>(); }
std::string lamp(int id) { return "Lamps_lamp[id=" + std::to_string(id) + "]"; }
std::string texture(zb::test::World& w, int id) { return w.get(lamp(id)).get<zb::Picture>()->textureName(); }
const char* const kLine1 = "Lines/UserMessages/Halloween_tap number lamps to turn them on_1";
const char* const kLine2 = "Lines/UserMessages/Halloween_tap number lamps to turn them on_2";

// The own lines of a source as they were heard: at their play, or at their start when they
// waited their turn (a line dropped while waiting is not heard).
std::vector<zb::test::Play> heardOn(const zb::test::World& w, const std::string& source) {
    std::vector<zb::test::Play> out;
    for (auto& e : w.events) {
        if (e.str("source") != source) continue;
        auto* oneShot = e.field("oneshot");
        auto* waits = e.field("waits");
        if ((oneShot && oneShot->boolean)) continue;
        if (e.ev == "start" || (e.ev == "play" && !(waits && waits->boolean))) out.push_back({e.t, e.str("clip")});
    }
    return out;
}

}  // namespace

TEST(Lamps, TheTargetIsFourToEightAndTheMessageAndInstructionSayIt) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        zb::test::World w(zb::test::World::Options::seeded(seed));
        ASSERT_TRUE(w.load("Lamps"));
        int t = manager(w).targetScore;
        seen.insert(t);
        ASSERT_GE(t, 4);
        ASSERT_LE(t, 8);
        EXPECT_EQ(manager(w).winningNumber, t);
        EXPECT_EQ(w.get("UI Root/Message").get<zb::Label>()->text(), "Tap " + std::to_string(t) + " Lamps");
        if (seed > 3) continue;  // the instruction's timing, on a few
        w.advance(6);
        auto lines = tapgames::playsOn(w, "GameController/Narration", false);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].clip, kLine1);
        EXPECT_EQ(lines[1].clip, "Lines/Numbers/" + std::to_string(t));
        EXPECT_EQ(lines[2].clip, kLine2);
        EXPECT_NEAR(lines[1].t - lines[0].t, w->resources().clip(kLine1)->length, 0.02);
        EXPECT_NEAR(lines[2].t - lines[1].t, w->resources().clip(lines[1].clip)->length, 0.02);
    }
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6, 7, 8}));
}

TEST(Lamps, EveryTapCountsAloudUntilTheTargetThenTheGameIsWon) {
    zb::test::World w;
    ASSERT_TRUE(w.load("Lamps"));
    const int target = manager(w).targetScore;
    w.advance(6);  // let the instruction finish
    for (int n = 1; n <= target; ++n) {
        SCOPED_TRACE(n);
        int id = n == 2 ? 1 : n;  // the second tap goes to the lamp already lit
        tapgames::waitForQuietVoice(w);
        w.clearEvents();
        w.tap(lamp(id));
        w.advance(0.8);
        EXPECT_EQ(texture(w, id), "Games/Lamps/lamp_" + std::to_string(id) + "_on");
        EXPECT_EQ(manager(w).score, n);
        auto counted = tapgames::playsOn(w, "GameController/Narration", true);
        ASSERT_EQ(counted.size(), 1u);
        EXPECT_EQ(counted[0].clip, "Lines/Numbers/" + std::to_string(n)) << "the count line is the new score";
        bool last = n == target;
        EXPECT_EQ(tapgames::chimes(w), 1) << "one chime a frame (the game asks for two on a count below the target)";
        EXPECT_EQ(tapgames::appLines(w, "Lines/Congrats/"), last ? 0 : 1);
        EXPECT_EQ(w.count("call", "op", "WinDance"), last ? 1 : 0);
        if (last) {
            EXPECT_NEAR(tapgames::callTimes(w, "WinDance")[0] - (w->now() - 0.8), 0.7, 0.02);
        }
    }
    EXPECT_TRUE(manager(w).gameOver);

    w.clearEvents();
    int dark = target + 1;
    w.tap(lamp(dark));
    w.advance(0.5);
    EXPECT_EQ(texture(w, dark), "Games/Lamps/lamp_" + std::to_string(dark)) << "taps after the win do nothing";
    EXPECT_EQ(manager(w).score, target);
    EXPECT_EQ(tapgames::chimes(w), 0);
    EXPECT_TRUE(tapgames::playsOn(w, "GameController/Narration", true).empty());
}

TEST(Lamps, TheSpeakerRepeatsTheInstructionOnlyWhenTheNarrationIsFree) {
    zb::test::World w;
    ASSERT_TRUE(w.load("Lamps"));
    w.tap("UI Root/Speaker");  // while the instruction plays
    w.advance(6);
    EXPECT_EQ(tapgames::playsOn(w, "GameController/Narration", false).size(), 3u);
    w.tap("UI Root/Speaker");
    w.advance(6);
    auto lines = tapgames::playsOn(w, "GameController/Narration", false);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3].clip, kLine1);
}

TEST(Lamps, TheInstructionWaitsBehindAnotherVoiceAndEachOfItsLinesIsHeardWhole) {
    zb::test::World w;
    ASSERT_TRUE(w.load("Lamps"));
    w.advance(6);
    const std::string other = "Lines/UserMessages/Halloween_monsters need your help";
    auto* voice = w->createObject("OtherVoice", w->findByName("UI Root"))->add<zb::AudioSource>();
    voice->group = "voice";
    voice->play(other);
    const double otherEnds = w->now() + w->resources().clip(other)->length;
    w.clearEvents();
    w.tap("UI Root/Speaker");
    w.advance(15);
    auto heard = heardOn(w, "GameController/Narration");
    ASSERT_EQ(heard.size(), 3u) << "every line of the instruction is heard";
    const std::string number = "Lines/Numbers/" + std::to_string(manager(w).targetScore);
    EXPECT_EQ(heard[0].clip, kLine1);
    EXPECT_EQ(heard[1].clip, number);
    EXPECT_EQ(heard[2].clip, kLine2);
    EXPECT_NEAR(heard[0].t, otherEnds, 0.02) << "the instruction starts when the other voice ends";
    EXPECT_NEAR(heard[1].t - heard[0].t, w->resources().clip(kLine1)->length, 0.02);
    EXPECT_NEAR(heard[2].t - heard[1].t, w->resources().clip(number)->length, 0.02);
}
