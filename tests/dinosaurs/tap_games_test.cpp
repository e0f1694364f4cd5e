// The counting tap games and the footprints. Eggs and muddy dinosaurs: the task names 4 to 9
// and is spoken as first part, number, second part, each after the one before; every tap
// changes the picture by its table, says the count it reaches, counts once; exactly the number
// asked for wins at once and later taps do nothing. Footprints: red is in hand at the start; a
// footprint of another colour is a mistake and keeps its look; four coloured win.
#include <gtest/gtest.h>

#include "minigames/dinosaurs/foot_print_manager.h"
#include "minigames/dinosaurs/tap_count_game.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "tests/dinosaurs/dino_trace.h"

namespace {

// One row for each counting scene; the tests below run once per row. The texts are the parts that
// differ between the scenes, while the rules tested are the same.
struct CountCase {
    const char* scene;
    const char* taskEnd;
    const char* firstLine;
    const char* secondLine;
    const char* shown;    // the first picture's texture
    const char* changed;  // and what a tap turns it into
};

// Googletest finds this overload through the parameter's type, so it has to stay in the namespace
// of CountCase. Failures then name the scene instead of dumping bytes.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.scene; }

const CountCase kCounts[] = {
    {"TapEgg", " Eggs", "Lines/UserMessages/1_1_TapEggs", "Lines/UserMessages/1_2_TapEggs", "Games/Eggs/egg_green",
     "Games/Eggs/egg_green_open"},
    {"CleanDino", " Dinosaurs!", "Lines/UserMessages/2_1_TapDinosaurClean", "Lines/UserMessages/2_2_TapDinosaurClean",
     "Games/CleanDinos/dino_rex_mud", "Games/CleanDinos/dino_rex"},
};

// Pictures are numbered from 1, so Pic1 to Pic n are the taps that win and Pic n+1 is one left
// over.
std::string pictureAt(int i) { return "UI Root/Pictures/Pic" + std::to_string(i); }

class CountingTaps : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountingTaps, TheTaskIsWrittenAndSpokenInThreeStepsForFourToNine) {
    const CountCase& c = GetParam();
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        zb::test::World::Options options;
        options.seed = seed;
        zb::test::World w(options);
        ASSERT_TRUE(w.load(c.scene));
        int n = dino::manager<TapCountGame>(w).winningNumber;
        EXPECT_GE(n, 4);
        EXPECT_LE(n, 9);
        // taskEnd brings its own leading space and punctuation: for 7 the label reads "TAP 7 Eggs"
        // in one scene and "TAP 7 Dinosaurs!" in the other.
        EXPECT_EQ(w.get("UI Root/Message").get<zb::Label>()->text(), "TAP " + std::to_string(n) + c.taskEnd);
        w.advance(8);
        auto said = zb::test::playsOn(w, "UI Root/GameController/Narration", false);
        // Stops here on a wrong count, since the three entries are indexed next.
        ASSERT_EQ(said.size(), 3u);
        EXPECT_EQ(said[0].clip, c.firstLine);
        EXPECT_EQ(said[1].clip, "Lines/Numbers/" + std::to_string(n));
        EXPECT_EQ(said[2].clip, c.secondLine);
        // The lengths come from the loaded clips, so the test stays right when a recording is
        // replaced. A gap between two starts equal to the first clip's length means the next part
        // begins just as that one ends.
        double firstLength = w->resources().clip(c.firstLine)->length;
        double numberLength = w->resources().clip(said[1].clip)->length;
        EXPECT_NEAR(said[1].t - said[0].t, firstLength, 0.02) << "the number follows the first part";
        EXPECT_NEAR(said[2].t - said[1].t, numberLength, 0.02) << "the second part follows the number";
    }
}

TEST_P(CountingTaps, TheSpeakerRepeatsTheTaskButNeverOverItself) {
    const CountCase& c = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(c.scene));
    // Counts all narration starts since the load, as the log is never cleared in this test: 3 for
    // one telling of the task, 6 for two.
    auto starts = [&] { return zb::test::playsOn(w, "UI Root/GameController/Narration", false).size(); };
    w.advance(0.2);
    w.tap("UI Root/Speaker");
    w.advance(8);
    EXPECT_EQ(starts(), 3u) << "a tap while the task is spoken does not start it again";
    w.tap("UI Root/Speaker");
    w.advance(8);
    ASSERT_EQ(starts(), 6u) << "a tap afterwards says the whole task again";
    // Entries 0 to 2 are the first telling, so index 3 is where the repeat begins. It must open
    // with the first part, not go on from the middle.
    EXPECT_EQ(zb::test::playsOn(w, "UI Root/GameController/Narration", false)[3].clip, c.firstLine);
}

TEST_P(CountingTaps, EachPictureChangesSaysItsCountCountsOnceAndTheTargetWinsAtOnce) {
    const CountCase& c = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(c.scene));
    auto& m = dino::manager<TapCountGame>(w);
    int n = m.winningNumber;
    ASSERT_EQ(w.get(pictureAt(1)).get<zb::Picture>()->textureName(), c.shown);
    // A picture whose look is in no table keeps it and still counts.
    w.get(pictureAt(2)).get<zb::Picture>()->setTexture("Games/Eggs/egg_purple_open");
    // The opening task gets time to play and is then cleared from the log, which leaves the taps'
    // own sounds for the list compared below.
    w.advance(6);
    w.clearEvents();

    w.tap(pictureAt(1));
    w.tap(pictureAt(1));  // its button is off now
    EXPECT_EQ(m.score, 1) << "a picture counts once";
    EXPECT_EQ(w.get(pictureAt(1)).get<zb::Picture>()->textureName(), c.changed);
    w.tap(pictureAt(2));
    EXPECT_EQ(w.get(pictureAt(2)).get<zb::Picture>()->textureName(), "Games/Eggs/egg_purple_open");
    EXPECT_EQ(m.score, 2);
    // Starts at 3 because pictures 1 and 2 have already counted. With n = 4, taps on 3 and 4 bring
    // the score to 4 and win.
    for (int i = 3; i <= n; ++i) {
        w.tap(pictureAt(i));
        w.advance(0.6);
    }
    auto wins = zb::test::callTimes(w, "WinDance");
    ASSERT_EQ(wins.size(), 1u);
    // Must be read before the spare picture is tapped, while the last chime is still the winning
    // tap's. The tiny margin means the same engine time, with no delay between chime and win.
    EXPECT_NEAR(wins[0], dino::chimeTimes(w).back(), 1e-9) << "the win starts with the last tap";
    std::vector<std::string> counts;
    for (int i = 1; i <= n; ++i) counts.push_back("Lines/Numbers/" + std::to_string(i));
    // Compares the whole list in order: the second tap on picture 1 may add no line, and picture 2
    // must say its number although its look did not change.
    EXPECT_EQ(zb::test::oneShotsOn(w, "UI Root/GameController/Narration"), counts) << "each tap says the count it reaches";

    // The number asked for goes up to 9, so the scene needs at least a tenth picture for this tap.
    std::string spare = pictureAt(n + 1);
    std::string look = w.get(spare).get<zb::Picture>()->textureName();
    w.tap(spare);
    w.advance(1);
    EXPECT_EQ(m.score, n) << "taps after the win do nothing";
    EXPECT_EQ(w.get(spare).get<zb::Picture>()->textureName(), look);
    EXPECT_EQ(zb::test::callTimes(w, "WinDance").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Pack, CountingTaps, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(FootPrint, RedIsInHandAnotherColourIsAMistakeAndTapsAfterTheWinDoNothing) {
    zb::test::World w;
    ASSERT_TRUE(w.load("FootPrint"));
    auto& m = dino::manager<FootPrint_Manager>(w);
    // Builds a selector for the nth footprint of a colour, so the test does not depend on the
    // objects' paths.
    auto print = [&](const std::string& colour, int nth) {
        return "FootPrint_Tapped[id=" + colour + "]#" + std::to_string(nth);
    };
    auto look = [&](const std::string& sel) { return w.get(sel).get<zb::Picture>()->textureName(); };

    // Tapped before any brush is chosen, so this is blue while red is in hand.
    w.tap(print("blue", 1));
    w.advance(0.2);
    EXPECT_EQ(look(print("blue", 1)), "Games/FootPrints/print_blue") << "a wrong colour keeps its look";
    EXPECT_EQ(dino::appLineTimes(w, "Lines/TryAgain/").size(), 1u);

    w.tap(print("red", 1));
    EXPECT_EQ(look(print("red", 1)), "Games/FootPrints/foot_red") << "red is in hand from the start";
    EXPECT_EQ(m.score, 1);

    w.tap("UI Root/Pots/BlueBrush");
    EXPECT_EQ(m.activeColour, "blue");
    EXPECT_EQ(m.displayColour.get()->textureName(), "Games/FootPrints/display_blue");
    EXPECT_EQ(w.count("play", "clip", "SoundFx/brush"), 1);
    // The same footprint that was refused above: a mistake must not use it up, and with the blue
    // brush it now counts.
    w.tap(print("blue", 1));
    w.tap("UI Root/Pots/GreenBrush");
    w.tap(print("green", 1));
    w.tap("UI Root/Pots/YellowBrush");
    w.tap(print("yellow", 1));
    EXPECT_EQ(m.score, 4);
    // Blue appears once and after red, so the refused tap at the start spoke no colour.
    EXPECT_EQ(
        zb::test::oneShotsOn(w, "UI Root/GameController/Narration"),
        (std::vector<std::string>{"Lines/Colors/red", "Lines/Colors/blue", "Lines/Colors/green", "Lines/Colors/yellow"}));
    int prints = 0, painted = 0;
    w->forEachObject([&](zb::Object& o) {
        if (!o.get<FootPrint_Tapped>()) return;
        ++prints;
        // With a start position of 0, rfind can only match at the beginning, so this asks whether
        // the name starts with the painted prefix.
        if (o.get<zb::Picture>()->textureName().rfind("Games/FootPrints/foot_", 0) == 0) ++painted;
    });
    EXPECT_EQ(prints, 4) << "four footprints, one of each colour";
    EXPECT_EQ(painted, prints) << "the win comes with the last footprint painted";

    w.tap("UI Root/Pots/RedBrush");
    w.tap(print("red", 1));
    // Long enough for a win to be called, so the single win below also shows that the late tap did
    // not bring another.
    w.advance(1);
    EXPECT_EQ(m.score, 4) << "taps after the win do nothing";
    EXPECT_EQ(zb::test::callTimes(w, "WinDance").size(), 1u);
}

}  // namespace
