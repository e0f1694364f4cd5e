// The letter games. Eggs: only the first egg of a try shakes and cannot be tapped again; a pair
// hatches away with fireworks at both touches; two letters that differ are a mistake and close
// again. Flying dinosaurs: the letter is spoken 0.6 s after the tap, the dinosaur flaps, and a
// letter already found is a mistake. Volcano: never "e", no letter twice, only the letter asked
// for goes in, and each found letter shows its tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/custom_drag.h"
#include "framework/surface_generic.h"
#include "minigames/dinosaurs/alpha_egg_manager.h"
#include "minigames/dinosaurs/alpha_egg_tapped.h"
#include "minigames/dinosaurs/flying_dino_alpha_manager.h"
#include "minigames/dinosaurs/volcano_alpha_manager.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "tests/dinosaurs/dino_trace.h"

namespace {

// The eggs of a letter, by their paths.
std::vector<std::string> eggsOf(zb::test::World& w, const std::string& letter) {
    // Collects full paths, not object pointers, so a test can still ask by path whether an egg
    // exists after it has hatched away. The order is the order of the walk, and an unknown letter
    // gives an empty list, so callers check the size before they index.
    std::vector<std::string> out;
    w->forEachObject([&](zb::Object& o) {
        if (auto* e = o.get<AlphaEgg_Tapped>(); e && e->id == letter) out.push_back(o.path());
    });
    return out;
}

bool shakes(zb::test::World& w, const std::string& egg) { return w.get(egg).get<zb::RotationTween>()->enabled(); }
bool tappable(zb::test::World& w, const std::string& egg) { return w.get(egg).get<zb::Button>()->enabled(); }

}  // namespace

// Plays one try that fails: egg a twice, then egg b. The size checks come first because a[0] and
// b[0] are indexed below.
TEST(AlphaEgg, OnlyTheFirstEggShakesAndADifferentLetterClosesBothAgainAsAMistake) {
    zb::test::World w;
    ASSERT_TRUE(w.load("AlphaEgg"));
    auto a = eggsOf(w, "a"), b = eggsOf(w, "b");
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);

    w.tap(a[0]);
    w.advance(0.3);
    EXPECT_TRUE(shakes(w, a[0]));
    EXPECT_FALSE(tappable(w, a[0]));
    w.tap(a[0]);  // the same egg again: its button is off
    w.advance(0.1);
    // A second count of the same egg would make this 2 and the try would look complete with one
    // egg.
    EXPECT_EQ(dino::manager<AlphaEgg_Manager>(w).selectedBlocks, 1) << "an egg of the try cannot be tapped again";

    w.tap(b[0]);
    w.advance(0.1);
    // The log has not been cleared since the load, so this also shows that the dead tap on a[0]
    // brought no try-again line of its own. The single mistake is b against a.
    EXPECT_EQ(dino::appLineTimes(w, "Lines/TryAgain/").size(), 1u) << "two letters that differ are a mistake";
    for (auto& egg : {a[0], b[0]}) {
        EXPECT_FALSE(shakes(w, egg)) << egg;
        EXPECT_TRUE(tappable(w, egg)) << egg;
        // Checked apart from the tween: a shake switched off in mid-swing would pass the shakes
        // test and still leave the egg tilted.
        EXPECT_EQ(w.get(egg).localRotation(), zb::Vec3{}) << egg << " stands straight again";
    }
    EXPECT_EQ(dino::manager<AlphaEgg_Manager>(w).selectedBlocks, 0);
    EXPECT_EQ(zb::test::oneShotsOn(w, "UI Root/GameController/Narration"),
              (std::vector<std::string>{"Lines/Alphabet/a", "Lines/Alphabet/b"}))
        << "each tapped egg says its letter (the egg tapped twice only once)";
}

TEST(AlphaEgg, APairHatchesAwayWithFireworksAtBothTouches) {
    zb::test::World w;
    ASSERT_TRUE(w.load("AlphaEgg"));
    auto a = eggsOf(w, "a");
    // Both places are read before any tap, because the eggs no longer exist once the pair is
    // complete and could not be asked afterwards.
    zb::Vec3 at0 = w.get(a[0]).worldPosition(), at1 = w.get(a[1]).worldPosition();
    w.tap(a[0]);
    // Clearing between the two taps limits the spawn, chime and texture checks below to what the
    // second tap causes. So both bursts must come with the second tap, even the one at the first
    // egg.
    w.clearEvents();
    w.tap(a[1]);
    EXPECT_FALSE(w.find(a[0]));
    EXPECT_FALSE(w.find(a[1]));
    std::vector<zb::Vec3> spawns;
    for (auto& e : w.eventsOf("spawn"))
        if (e.str("template") == "Prefabs/Fireworks") {
            // The event carries its position as a list of numbers, x first and then y. The z is
            // filled with 0 because only x and y are compared.
            auto& p = e.field("pos")->items;
            spawns.push_back({static_cast<float>(p[0].number), static_cast<float>(p[1].number), 0});
        }
    ASSERT_EQ(spawns.size(), 2u) << "one burst at each egg's touch";
    // The bursts are expected in tapping order: index 0 is the egg tapped first. The margin of 2
    // units allows for a touch point that is not exactly the egg's origin.
    EXPECT_NEAR(spawns[0].x, at0.x, 2);
    EXPECT_NEAR(spawns[0].y, at0.y, 2);
    EXPECT_NEAR(spawns[1].x, at1.x, 2);
    EXPECT_NEAR(spawns[1].y, at1.y, 2);
    EXPECT_EQ(dino::chimeTimes(w).size(), 1u);
    EXPECT_EQ(w.count("texture"), 0);
    EXPECT_EQ(dino::manager<AlphaEgg_Manager>(w).score, 1);
}

TEST(FlyingDinoAlpha, TheLetterIsSpokenLaterTheDinosaurFlapsAndAFoundLetterIsAMistake) {
    zb::test::World w;
    ASSERT_TRUE(w.load("FlyingDinoAlpha"));
    auto& m = dino::manager<FlyingDinoAlpha_Manager>(w);
    // A copy, not a reference: the manager moves on to another letter once this one is found, and
    // the checks below still need the old one.
    std::string first = m.currentLetter;
    // Selects the dinosaur by component type and id, since the letter differs from game to game.
    // The variable shares its name with the namespace, but dino:: below still finds the namespace,
    // because lookup of a name before :: ignores variables.
    std::string dino = "FlyingDinoAlpha_Tapped[id=" + first + "]";
    EXPECT_EQ(w.get("UI Root/Sign/Letter").get<zb::Label>()->text(), first);
    EXPECT_FALSE(w.get(dino).get<zb::Animator>()->enabled());

    w.tap(dino);
    double tapped = w->now();
    // One second is long enough to take in the line due 0.6 s after the tap.
    w.advance(1);
    auto spoken = zb::test::playsOn(w, "UI Root/GameController/Narration", true);
    ASSERT_EQ(spoken.size(), 1u);
    EXPECT_EQ(spoken[0].clip, "Lines/Alphabet/" + first);
    EXPECT_NEAR(spoken[0].t - tapped, 0.6, 0.02) << "the tapped letter is said 0.6 s after the tap";
    EXPECT_TRUE(w.get(dino).get<zb::Animator>()->enabled()) << "the found dinosaur flaps";
    EXPECT_TRUE(w.get("UI Root/Ticks/Tick1").get<zb::Picture>()->enabled());
    EXPECT_FALSE(w.get("UI Root/Ticks/Tick2").get<zb::Picture>()->enabled());
    EXPECT_NE(m.currentLetter, first);

    // Lets the first answer's lines pass and then empties the log, so the one try-again line
    // counted below belongs to the second tap on the same dinosaur.
    w.advance(2);
    w.clearEvents();
    w.tap(dino);
    w.advance(0.2);
    EXPECT_EQ(m.score, 1) << "its letter is no longer asked";
    EXPECT_EQ(dino::appLineTimes(w, "Lines/TryAgain/").size(), 1u);
}

// Plays twelve whole games, each in a new world with its own seed. Rules within one game are
// checked inside the loop; everAsked gathers the letters of all games for the two checks after it.
TEST(VolcanoAlpha, OnlyTheLetterAskedGoesInEachOnceNeverETicksInOrder) {
    std::set<std::string> everAsked;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        zb::test::World::Options options;
        options.seed = seed;
        zb::test::World w(options);
        ASSERT_TRUE(w.load("VolcanoAlpha"));
        auto* crater = w.get("UI Root/Volcano").get<Surface_Generic>();
        std::vector<std::string> asked;
        for (int i = 0; i < 3; ++i) {
            // Read anew in each round, because the crater's id is the letter now asked for and
            // changes after a right drop. The sign must show the same letter.
            std::string letter = crater->id;
            ASSERT_EQ(w.get("UI Root/Sign/Letter").get<zb::Label>()->text(), letter);
            asked.push_back(letter);
            if (i == 0) {  // a wrong rock first: it comes back and counts as a mistake
                // The wrong rock can never be the asked one: for "a" it is "b", for any other
                // letter it is "a". In round 0 no rock has been used yet, so both are there.
                std::string other = letter == "a" ? "b" : "a";
                zb::Vec3 home = w.get("UI Root/Rocks/Rock_" + other).localPosition();
                w.drag("UI Root/Rocks/Rock_" + other, "UI Root/Volcano");
                w.advance(0.2);
                EXPECT_EQ(w.get("UI Root/Rocks/Rock_" + other).localPosition(), home);
                EXPECT_EQ(dino::manager<VolcanoAlpha_Manager>(w).score, 0);
            }
            w.drag("UI Root/Rocks/Rock_" + letter, "UI Root/Volcano");
            w.advance(1);
            // Ticks count from 1 and i from 0. After the second letter i is 1, so ticks 1 and 2
            // must show and tick 3 must not.
            for (int t = 1; t <= 3; ++t)
                EXPECT_EQ(w.get("UI Root/Ticks/Tick" + std::to_string(t)).get<zb::Picture>()->enabled(), t <= i + 1);
        }
        std::set<std::string> distinct(asked.begin(), asked.end());
        EXPECT_EQ(distinct.size(), 3u) << "no letter is asked twice";
        everAsked.insert(asked.begin(), asked.end());
        // The one-second wait after the third drop also covers the delay before the win.
        EXPECT_EQ(zb::test::callTimes(w, "WinDance").size(), 1u);
        auto spoken = zb::test::oneShotsOn(w, "UI Root/GameController/Narration");
        // Searched for, not compared as a whole list, because the wrong rock and the later ones
        // may have spoken too.
        EXPECT_NE(std::find(spoken.begin(), spoken.end(), "Lines/Alphabet/" + asked[0]), spoken.end())
            << "a picked-up rock says its letter";
    }
    EXPECT_EQ(everAsked.count("e"), 0u) << "the volcano never asks for e";
    // A single game gives only three letters, so five or more need games that differ. This fails
    // if the choice ignores the seed.
    EXPECT_GE(everAsked.size(), 5u);
}

namespace {

// Follows one game through its stages, with the log cleared before each, so that every "said once"
// counts the letters of that stage alone.
TEST(VolcanoAlpha, TheAskedLetterIsSaidAfterTheInstructionAfterEachPraiseAndOnTheSpeaker) {
    zb::test::World w;
    ASSERT_TRUE(w.load("VolcanoAlpha"));
    auto* crater = w.get("UI Root/Volcano").get<Surface_Generic>();
    w.advance(8);
    auto said = zb::test::saidLetters(w);
    ASSERT_EQ(said.size(), 1u) << "the first letter is said once";
    EXPECT_EQ(said[0].clip, "Lines/Alphabet/" + crater->id);
    auto instruction = zb::test::playsOn(w, "UI Root/Speaker/Message", false);
    ASSERT_FALSE(instruction.empty());
    // Both times are starts: the letter must begin over a second after the instruction began.
    EXPECT_GT(said[0].t, instruction[0].t + 1.0) << "after the instruction, not over it";

    w.clearEvents();
    // The id is read for the path before the drag runs. Afterwards crater->id is the next letter,
    // and that is what the clip is compared with below.
    w.drag("UI Root/Rocks/Rock_" + crater->id, "UI Root/Volcano");
    w.advance(8);
    said = zb::test::saidLetters(w);
    ASSERT_EQ(said.size(), 1u) << "the new letter is said once";
    EXPECT_EQ(said[0].clip, "Lines/Alphabet/" + crater->id);
    auto praise = zb::test::playsOn(w, "AppObject/Voice", false);
    ASSERT_FALSE(praise.empty());
    EXPECT_GT(said[0].t, praise[0].t + 0.5) << "after the praise, not over it";

    w.clearEvents();
    w.tap("UI Root/Speaker");
    w.advance(8);
    said = zb::test::saidLetters(w);
    ASSERT_EQ(said.size(), 1u) << "the speaker's instruction is followed by the letter";
    EXPECT_EQ(said[0].clip, "Lines/Alphabet/" + crater->id);

    w.clearEvents();
    // One letter went in above, so these two drops make three and win the game. The first brings a
    // new letter to say; the second must bring none.
    for (int i = 0; i < 2; ++i) {
        w.drag("UI Root/Rocks/Rock_" + crater->id, "UI Root/Volcano");
        w.advance(8);
    }
    EXPECT_EQ(zb::test::callTimes(w, "WinDance").size(), 1u);
    w.tap("UI Root/Speaker");
    w.advance(3);
    EXPECT_EQ(zb::test::saidLetters(w).size(), 1u) << "the second letter only: nothing is asked after the win";
}

}  // namespace
