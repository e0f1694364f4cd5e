// The colour board on the real scene: red is picked before any brush, each brush moves the
// marker onto itself, a right colour colours the shape and is praised 0.5 s later, the ninth
// wins 0.4 s later without praise, and wrong colours leave the shape plain.
#include <gtest/gtest.h>

#include "minigames/rotation/colour_board_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/picture.h"
#include "tests/rotation_tap/tap_games.h"

namespace {

// Colours the board by tapping brushes and shapes, and reads the result from texture names, button
// states, the manager's fields and the event record. Shapes are found by id and brushes by a path
// built from the colour, while one table pairs each shape with its colour. The picked brush is
// state that lasts between taps, so a shape tap is right or wrong according to the last brush
// tapped, or red when there was none.
ColourBoard_Manager& manager(zb::test::World& w) { return *w.get("GameController").get<ColourBoard_Manager>(); }
std::string shape(const std::string& id) { return "ColourBoard_Tapped[id=" + id + "]"; }
std::string texture(zb::test::World& w, const std::string& id) { return w.get(shape(id)).get<zb::Picture>()->textureName(); }
// Brush objects are named with a capital while colours are lower case: "red" becomes "UI
// Root/Board/RedBrush". The colour must not be empty.
std::string brushOf(const std::string& colour) {
    std::string b = colour;
    b[0] = static_cast<char>(std::toupper(b[0]));
    return "UI Root/Board/" + b + "Brush";
}

// The shapes in the order a child might colour them, with their colours.
const std::pair<const char*, const char*> kBoard[] = {
    {"semicircle", "red"},   {"diamond", "red"}, {"star", "orange"},   {"heart", "green"}, {"triangle", "yellow"},
    {"rectangle", "purple"}, {"square", "blue"}, {"hexagon", "green"}, {"moon", "orange"},
};

}  // namespace

TEST(ColourBoard, EachBrushPutsTheMarkerOnItself) {
    zb::test::World w;
    ASSERT_TRUE(w.load("ColourBoard"));
    zb::Object& marker = w.get("UI Root/Board/Marker");
    EXPECT_EQ(marker.localPosition(), w.get(brushOf("red")).localPosition()) << "the marker starts on red";
    // Red comes last because the marker starts there: only after visiting other brushes does a tap
    // on red prove a move.
    for (const char* colour : {"yellow", "purple", "blue", "green", "orange", "red"}) {
        SCOPED_TRACE(colour);
        w.tap(brushOf(colour));
        EXPECT_EQ(manager(w).activeColour, colour);
        EXPECT_EQ(marker.localPosition(), w.get(brushOf(colour)).localPosition());
    }
    EXPECT_EQ(w.count("play", "clip", "SoundFx/brush"), 6);
}

TEST(ColourBoard, ColouringAllNineWinsWithPraiseAfterEachButTheLast) {
    zb::test::World w;
    ASSERT_TRUE(w.load("ColourBoard"));
    std::vector<double> colouredAt;
    for (auto [id, colour] : kBoard) {
        SCOPED_TRACE(id);
        // The first two shapes are red and need no brush; each of the other seven differs in
        // colour from the one before and needs a tap.
        if (manager(w).activeColour != colour) w.tap(brushOf(colour));
        w.tap(shape(id));
        colouredAt.push_back(w->now());
        // The picture is looked up, not built from the id, because the two can differ: the
        // semicircle's plain picture is called semi_circle. Each id in the table must be known to
        // the lookup, whose result is used unchecked.
        EXPECT_EQ(texture(w, id), findColourBoardShape(id)->picture);
        EXPECT_FALSE(w.get(shape(id)).get<zb::Button>()->enabled()) << "a coloured shape cannot be tapped again";
        // Long enough for the praise at 0.5 s, or the win at 0.4 s, to happen before the next
        // shape is tapped.
        w.advance(1);
    }
    EXPECT_EQ(manager(w).score, 9);
    EXPECT_TRUE(manager(w).gameWon);
    EXPECT_EQ(tapgames::chimes(w), 9);

    std::vector<std::string> spoken;
    for (auto& p : tapgames::playsOn(w, "GameController/Narration", true)) spoken.push_back(p.clip);
    // Nine lines for nine shapes also shows that the brush taps put no one-shot on this source.
    ASSERT_EQ(spoken.size(), 9u);
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(spoken[i], std::string("Lines/Colors/") + kBoard[i].second);

    auto praise = tapgames::callTimes(w, "UserScoredAPoint");
    ASSERT_EQ(praise.size(), 8u) << "no praise for the ninth";
    for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(praise[i] - colouredAt[i], 0.5, 0.02);
    auto wins = tapgames::callTimes(w, "WinDance");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_NEAR(wins[0] - colouredAt[8], 0.4, 0.02);
}

TEST(ColourBoard, AWrongColourLeavesTheShapePlainAndTappable) {
    zb::test::World w;
    ASSERT_TRUE(w.load("ColourBoard"));
    w.tap(shape("star"));  // red is picked: the star wants orange
    // Longer than the 0.5 s praise delay, so a count of zero below means no praise was waiting.
    w.advance(0.6);
    EXPECT_EQ(texture(w, "star"), "Games/ColourBoard/star");
    EXPECT_TRUE(w.get(shape("star")).get<zb::Button>()->enabled());
    EXPECT_EQ(manager(w).score, 0);
    EXPECT_EQ(tapgames::appLines(w, "Lines/TryAgain/"), 1);
    EXPECT_EQ(w.count("call", "op", "UserScoredAPoint"), 0);

    w.tap(brushOf("orange"));
    w.tap(shape("star"));
    EXPECT_EQ(texture(w, "star"), "Games/ColourBoard/coloured_star");
}

TEST(ColourBoard, AfterTheWinShapeTapsDoNothing) {
    zb::test::World w;
    ASSERT_TRUE(w.load("ColourBoard"));
    manager(w).gameWon = true;  // as after the ninth shape
    // The semicircle is red and red is still picked, so this tap would be right in a running game;
    // only the flag stops it.
    w.tap(shape("semicircle"));
    w.advance(1);
    EXPECT_EQ(texture(w, "semicircle"), "Games/ColourBoard/semi_circle");
    EXPECT_EQ(tapgames::appLines(w, "Lines/TryAgain/"), 0);
    EXPECT_EQ(tapgames::chimes(w), 0);
}
