// The colour marks: the setting read from the preference (on unless 0 is stored), the colour
// names a picture or id carries, a mark following its object's picture, and, over every game
// whose rule rests on a colour, the marks shown on its scene: one for each colour it tells
// apart, none at all with the setting off.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/colour_mark.h"
#include "platform/core/object.h"
#include "platform/ui/picture.h"
#include "tests/support/world.h"

namespace {

using zb::test::World;

TEST(ColourMarks, OnUnlessZeroIsStored) {
    struct Case {
        int stored;  // -1: nothing stored
        bool on;
    };
    // Each case gets a fresh world, so a value stored for one cannot decide the next.
    for (Case c : {Case{-1, true}, Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.stored);
        World w;
        if (c.stored >= 0) w->preferences().setInt(ColourMark::kPreference, c.stored);
        EXPECT_EQ(colourMarksOn(w->preferences()), c.on);
    }
    World w;
    w->preferences().setString(ColourMark::kPreference, "0");  // not an int: as nothing stored
    EXPECT_TRUE(colourMarksOn(w->preferences()));
}

TEST(ColourMarks, TheColourANameCarries) {
    struct Case {
        const char* name;
        const char* colour;
    };
    // The cases show how a name is split: at underscores, before digits ("orange2") and at a
    // capital inside a word ("darkBlue" gives blue). "violet" is another word for purple. A name
    // with two colours gives none, and neither does "redgreen", which is not split.
    for (Case c : {Case{"display_red", "red"}, Case{"cup_darkBlue", "blue"}, Case{"slot3_violet", "purple"},
                   Case{"orange2", "orange"}, Case{"Dino_yellow_4", "yellow"}, Case{"Green", "green"}, Case{"trex", ""},
                   Case{"redgreen", ""}, Case{"red_green", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColourMark::colourIn(c.name), c.colour);
    }
    // The path is built in lower case whatever the case given; a colour without a mark gives an
    // empty path, so callers can test for that.
    EXPECT_EQ(ColourMark::picturePath("Pink"), "Textures/ColourMarks/pink");
    EXPECT_EQ(ColourMark::picturePath("grey"), "");
}

// The mark object under a marked object, or null.
zb::Picture* markOf(zb::Object& o) {
    zb::Object* m = o.child(ColourMark::kMarkName);
    return m ? m->get<zb::Picture>() : nullptr;
}

TEST(ColourMarks, AMarkShowsOnlyWhileItsObjectsPictureShows) {
    World w;
    ASSERT_TRUE(w.load("CrayonBox"));
    zb::Object& crayon = w.get("UI Root/Items/crayon_red");
    zb::Picture* own = crayon.get<zb::Picture>();
    zb::Picture* mark = markOf(crayon);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->textureName(), "Textures/ColourMarks/red");
    EXPECT_GT(mark->depth, own->depth) << "drawn over the crayon";
    EXPECT_FLOAT_EQ(mark->alpha(), 1);
    own->setAlpha(0.4f);
    // The mark takes over its object's alpha during a frame, so each change here needs one before
    // the mark is read.
    w.frame();
    EXPECT_FLOAT_EQ(mark->alpha(), 0.4f) << "fades with it";
    own->setEnabled(false);
    w.frame();
    EXPECT_FLOAT_EQ(mark->alpha(), 0) << "hidden with it";
    // Switched on again first, so that the empty picture alone must hide the mark in this step.
    own->setEnabled(true);
    own->setTexture("");
    w.frame();
    EXPECT_FLOAT_EQ(mark->alpha(), 0) << "nothing shown, no mark";
    crayon.get<ColourMark>()->SetColour("white");
    own->setTexture("Games/Crayons/crayon_white");
    w.frame();
    EXPECT_EQ(mark->textureName(), "Textures/ColourMarks/white");
    // Still the 0.4 set above: neither the new colour nor the new picture resets the fade.
    EXPECT_FLOAT_EQ(mark->alpha(), 0.4f);
}

TEST(ColourMarks, TheBrushInHandShowsThePaintPicked) {
    World w;
    ASSERT_TRUE(w.load("FootPrint"));
    zb::Object& inHand = w.get("UI Root/InHand");
    EXPECT_EQ(inHand.get<ColourMark>()->shownColour(), "red");
    w.tap("UI Root/Pots/BlueBrush");
    // The tap changes the paint; the frame lets the mark's picture follow before it is read.
    w.frame();
    EXPECT_EQ(inHand.get<ColourMark>()->shownColour(), "blue");
    EXPECT_EQ(markOf(inHand)->textureName(), "Textures/ColourMarks/blue");
}

struct Game {
    // Compared as a whole set, so both a missing colour and an extra one fail. Several marks of
    // one colour count once.
    std::string scene;
    std::set<std::string> colours;  // the colours the game tells apart
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of Game; a failure
// then prints the scene's name instead of raw bytes.
void PrintTo(const Game& g, std::ostream* os) { *os << g.scene; }

// Every mark shown in the scene, by colour; fails on a mark object whose picture is not its
// component's colour.
std::set<std::string> marksShown(World& w) {
    std::set<std::string> shown;
    // The assertion inside needs a function that returns void, which this lambda is. When it fails
    // it leaves the lambda for that one object, and the walk goes on with the next.
    w->forEachObject([&](zb::Object& o) {
        if (!o.isActiveInTree()) return;
        for (ColourMark* m : o.getAll<ColourMark>()) {
            // A component with no colour at present shows no mark, so it is not asked for a
            // picture.
            if (m->shownColour().empty()) continue;
            zb::Picture* pic = markOf(o);
            ASSERT_TRUE(pic) << o.path();
            EXPECT_EQ(pic->textureName(), ColourMark::picturePath(m->shownColour())) << o.path();
            shown.insert(m->shownColour());
        }
    });
    return shown;
}

int markObjects(World& w) {
    int n = 0;
    // Each comparison adds 1 or 0. Inactive objects are counted too, unlike in marksShown.
    w->forEachObject([&](zb::Object& o) { n += o.name() == ColourMark::kMarkName; });
    return n;
}

class ColourGames : public ::testing::TestWithParam<Game> {};

// Two separate worlds load the same scene, one with the setting untouched and so on, the other
// with 0 stored.
TEST_P(ColourGames, ShowAMarkForEveryColourTheyTellApartAndNoneWhenOff) {
    const Game& g = GetParam();
    {
        World w;
        ASSERT_TRUE(w.load(g.scene));
        w.frame();
        EXPECT_EQ(marksShown(w), g.colours);
    }
    {
        World w;
        // Stored before loading, so the scene's objects start with the setting already off.
        w->preferences().setInt(ColourMark::kPreference, 0);
        ASSERT_TRUE(w.load(g.scene));
        w.frame();
        EXPECT_TRUE(marksShown(w).empty());
        // Stricter than the check above: a mark object that exists but is hidden would pass there
        // and fail here.
        EXPECT_EQ(markObjects(w), 0) << "with the setting off nothing is added";
    }
}

// The lambda at the end names each test after its scene. GoogleTest wants such names unique and
// made of letters and digits, so a scene may have one row only. When a game gains or loses a
// colour its row must change with it.
INSTANTIATE_TEST_SUITE_P(
    All, ColourGames,
    ::testing::Values(
        Game{"CrayonBox", {"yellow", "purple", "red", "orange", "blue", "green"}},
        Game{"JuiceBox", {"green", "orange", "red", "purple", "yellow"}},
        Game{"ToyChests", {"red", "blue", "yellow", "green"}},
        Game{"ColourBoard", {"red", "yellow", "purple", "blue", "green", "orange"}},
        Game{"Barrel", {"red", "blue", "green", "yellow"}},
        Game{"Garages", {"red", "blue", "green", "yellow", "orange", "purple", "pink"}},
        Game{"MatchTrucks", {"red", "blue", "green", "yellow", "orange", "purple"}},
        Game{"PaintTrucks", {"red", "blue", "green", "yellow", "orange", "purple", "pink"}},
        Game{"Cages", {"red", "blue", "green", "yellow"}},
        Game{"CarFire", {"red", "blue", "green", "yellow", "pink", "purple"}},
        Game{"FiremenHelmet", {"red", "blue", "green", "yellow", "orange"}},
        Game{"PaintDino", {"red", "blue", "green", "yellow", "orange", "purple"}},
        Game{"SickDino", {"blue", "black", "red", "purple", "yellow", "pink"}},
        Game{"BreakByColor", {"red", "black", "blue", "green", "yellow"}},
        Game{"CopyGrid", {"red", "yellow", "blue", "green", "white", "orange", "pink", "purple", "black"}},
        Game{"CubeFurnace", {"red", "blue", "green", "yellow", "orange", "purple", "pink"}},
        Game{"CubesToChests", {"red", "blue", "green", "yellow", "purple"}},
        Game{"MatchBlocks", {"red", "blue", "green", "yellow", "orange", "purple", "pink", "white"}},
        Game{"FeedDog", {"red", "blue", "green", "yellow"}}, Game{"Balloon", {"yellow", "red", "pink", "blue", "green"}},
        Game{"CottonCandy", {"pink", "blue", "yellow", "green"}}, Game{"KnockDuck", {"red", "yellow", "green"}},
        Game{"AnimalFaceCount", {"orange", "blue", "pink", "red"}},
        Game{"Baby", {"green", "orange", "purple", "blue", "yellow"}},
        Game{"Club", {"red", "blue", "green", "yellow", "orange"}}, Game{"FootPrint", {"red", "blue", "green", "yellow"}},
        Game{"Waterbucket", {"red", "blue", "green", "yellow", "orange"}},
        Game{"Dropper", {"red", "green", "yellow", "blue"}}, Game{"Spot", {"red", "green", "yellow", "blue"}},
        Game{"SprayCast", {"red", "green", "yellow", "blue"}}, Game{"FixIgloo", {"blue", "green", "yellow", "red"}},
        Game{"IceCrystal", {"blue", "purple", "pink", "green"}},
        Game{"IceTray", {"yellow", "blue", "orange", "red", "green"}},
        Game{"LolliesFlavour", {"red", "blue", "green", "yellow"}}, Game{"PaintIgloo", {"red", "blue", "green", "yellow"}},
        Game{"Skate", {"orange", "red", "green", "purple", "blue", "pink", "yellow", "brown"}}),
    [](const ::testing::TestParamInfo<Game>& i) { return i.param.scene; });

}  // namespace
