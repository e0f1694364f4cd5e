// The tap games' own rules on their real scenes: every snowflake pop is counted aloud and only
// the last is praised; skates pair a left and a right of one colour in either order, with the
// fireworks at the two fingers and the pick sound on every pick; the igloos stand on a shuffle of
// their places at each place's size, red paints without a brush, and a painted igloo is done.
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/arctic/paint_igloo_manager.h"
#include "minigames/arctic/skate_manager.h"
#include "minigames/arctic/snow_flake_manager.h"
#include "platform/ui/label.h"
#include "tests/arctic/arctic_play.h"

namespace {

using namespace arctic;

TEST(SnowFlake, EveryPopIsCountedAloudAndOnlyTheLastIsPraised) {
    World w;
    ASSERT_TRUE(w.load("SnowFlake"));
    auto& m = manager<SnowFlake_Manager>(w);
    EXPECT_EQ(w.get("UI Root/Message").get<zb::Label>()->text(), "Pop " + std::to_string(m.winningNumber) + " SNOW Flakes!");
    // The selector names no particular snowflake, so each tap takes one that is there at that
    // moment.
    for (int i = 0; i < m.winningNumber; ++i) {
        w.tap("DestroySnowFlake");
        w.advance(0.3);
    }
    // The praise comes some time after the last pop, so it has to be given time before it is
    // counted.
    w.advance(2);
    auto counts = zb::test::oneShotsOn(w, "UI Root/GameController/Narration");
    ASSERT_EQ(static_cast<int>(counts.size()), m.winningNumber);
    for (int i = 0; i < m.winningNumber; ++i)
        EXPECT_EQ(counts[static_cast<size_t>(i)], "Lines/Numbers/" + std::to_string(i + 1));
    // The log has not been cleared since the scene was loaded, so a praise after an earlier pop
    // would make this 2 or more.
    EXPECT_EQ(zb::test::callTimes(w, "UserScoredAPoint").size(), 1u) << "the praise follows the last pop only";
    EXPECT_EQ(w.count("play", "clip", "SoundFx/pop"), m.winningNumber);
}

// Picks of the skates named (L_/R_ and colour), in order, and what they come to.
struct Picks {
    // Also becomes the end of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::vector<std::string> skates;
    int pairs;     // pairs found
    int mistakes;  // try-again lines
};

// Both orders of a true pair are here, and the ways to miss: the same side twice, the very same
// skate twice, and two sides of different colours. A miss costs one try-again line for the two
// picks together, not one for each.
const Picks kPicks[] = {
    {"LeftThenRight", {"L_red", "R_red"}, 1, 0}, {"RightThenLeft", {"R_blue", "L_blue"}, 1, 0},
    {"TwoLefts", {"L_red", "L_blue"}, 0, 1},     {"TheSameLeftTwice", {"L_red", "L_red"}, 0, 1},
    {"TwoRights", {"R_red", "R_blue"}, 0, 1},    {"TwoColours", {"L_red", "R_blue"}, 0, 1},
};

// GoogleTest finds this by the argument's type and prints the case's name when it fails, instead
// of the raw bytes of the struct.
void PrintTo(const Picks& p, std::ostream* os) { *os << p.name; }

class SkatePicks : public ::testing::TestWithParam<Picks> {};

TEST_P(SkatePicks, APairIsALeftAndARightOfOneColour) {
    const Picks& p = GetParam();
    World w;
    ASSERT_TRUE(w.load("Skate"));
    quiet(w);
    for (auto& s : p.skates) w.tap("UI Root/Skates/" + s);
    w.advance(0.1);
    auto& m = manager<Skate_Manager>(w);
    EXPECT_EQ(m.score, p.pairs);
    EXPECT_EQ(zb::test::appLines(w, "Lines/TryAgain/"), p.mistakes);
    // A wrong pair must empty the selection just as a right one does, or the next pick would be
    // judged against a stale one.
    EXPECT_EQ(m.itemsSelected(), 0) << "two picks are judged at once";
    EXPECT_TRUE(m.slot1.empty() && m.slot2.empty());
    for (auto& h : m.highlight) EXPECT_EQ(h->textureName(), "") << "no cell stays highlighted";
    EXPECT_EQ(w.count("play", "clip", "SoundFx/Arctic/pick"), 2) << "every pick sounds";
    // Two truths are compared: after a pair both skates must be gone, and after a mistake both
    // must still be there to be picked again.
    for (auto& s : p.skates) EXPECT_EQ(w.find("UI Root/Skates/" + s) == nullptr, p.pairs == 1) << s;
}

INSTANTIATE_TEST_SUITE_P(Skate, SkatePicks, ::testing::ValuesIn(kPicks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Skate, OnePickIsHighlightedAndAPairBurstsAtTheTwoFingers) {
    World w;
    ASSERT_TRUE(w.load("Skate"));
    auto& m = manager<Skate_Manager>(w);
    // Both points are read before any tap, since a matched pair leaves the scene. The offsets put
    // the fingers off the skates' centres, so the test can tell a burst at the finger from one at
    // the skate.
    zb::Vec3 left = w.get("UI Root/Skates/L_green").worldPosition() + zb::Vec3{20, -10, 0};
    zb::Vec3 right = w.get("UI Root/Skates/R_green").worldPosition() + zb::Vec3{-25, 15, 0};
    w.tapAt(left);
    EXPECT_EQ(m.itemsSelected(), 1);
    EXPECT_EQ(m.highlight[12]->textureName(), "Games/Arctic/cell_frame") << "the left green skate is in cell 12";
    // Only what the second tap spawns is looked at below, so both bursts must come when the pair
    // is completed.
    w.clearEvents();
    w.tapAt(right);
    std::vector<zb::Vec3> bursts;
    for (auto& e : w.eventsOf("spawn"))
        if (auto* pos = e.field("pos"); pos && e.str("template") == "Prefabs/Fireworks")
            bursts.push_back({static_cast<float>(pos->items[0].number), static_cast<float>(pos->items[1].number), 0});
    ASSERT_GE(bursts.size(), 2u);
    // The tolerance of 2 is far below the offsets above: a burst at the left skate's centre would
    // be 20 off in x and fail.
    auto near = [](zb::Vec3 a, zb::Vec3 b) { return std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2; };
    EXPECT_TRUE(std::any_of(bursts.begin(), bursts.end(), [&](auto& b) { return near(b, left); }))
        << "a burst where the first finger was";
    EXPECT_TRUE(std::any_of(bursts.begin(), bursts.end(), [&](auto& b) { return near(b, right); }))
        << "and one at the second";
}

TEST(PaintIgloo, TheIgloosStandOnAShuffleOfTheirPlacesAtEachPlacesSize) {
    // Indexed by place, not by igloo: whichever igloo lands on place 2 must be drawn at 1.45.
    const float kScales[4] = {1.9f, 1.9f, 1.45f, 1.58f};
    // Gathered over all the seeds, because a fair shuffle may now and then leave the four igloos
    // where they were.
    bool moved = false;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        World::Options o;
        o.seed = seed;
        World w(o);
        ASSERT_TRUE(w.load("PaintIgloo"));
        auto& m = manager<PaintIgloo_Manager>(w);
        std::vector<int> places;
        for (size_t i = 0; i < 4; ++i) {
            zb::Object& igloo = *m.igloos[i].get();
            auto at = std::find(m.positionsToSetScale.begin(), m.positionsToSetScale.end(), igloo.worldPosition());
            // The test must stop here when no place matches, as the index would then be 4 and read
            // past the end of kScales.
            ASSERT_NE(at, m.positionsToSetScale.end()) << "each igloo stands on one of the places";
            int place = static_cast<int>(at - m.positionsToSetScale.begin());
            places.push_back(place);
            EXPECT_FLOAT_EQ(igloo.localScale().x, kScales[place]) << "drawn at its place's size";
            moved |= place != static_cast<int>(i);
        }
        std::sort(places.begin(), places.end());
        // Two igloos on one place would give something like 0, 0, 2, 3 after sorting and fail.
        EXPECT_EQ(places, (std::vector<int>{0, 1, 2, 3})) << "every place is taken once";
    }
    EXPECT_TRUE(moved) << "the igloos are shuffled";
}

TEST(PaintIgloo, RedPaintsFirstAWrongColourOnlyTriesAgainAndAPaintedIglooIsDone) {
    World w;
    ASSERT_TRUE(w.load("PaintIgloo"));
    auto& m = manager<PaintIgloo_Manager>(w);
    quiet(w);
    // No brush has been touched yet, so the paint is still red and blue is the wrong igloo; its
    // picture must stay unpainted.
    w.tap("UI Root/Igloos/igloo_blue");
    EXPECT_EQ(zb::test::appLines(w, "Lines/TryAgain/"), 1);
    EXPECT_EQ(w.get("UI Root/Igloos/igloo_blue").get<zb::Picture>()->textureName(), "Games/Arctic/igloo_blue");

    w.tap("UI Root/Igloos/igloo_red");
    EXPECT_EQ(m.score, 1) << "red is the paint at the start";
    EXPECT_EQ(w.get("UI Root/Igloos/igloo_red").get<zb::Picture>()->textureName(), "Textures/PaintIgloo/igloo_red_painted");
    w.advance(1);
    // The paint is still red, so the colour matches and only the igloo's being done can keep the
    // score at 1.
    w.tap("UI Root/Igloos/igloo_red");
    EXPECT_EQ(m.score, 1) << "a painted igloo no longer reacts";

    // Taking a brush changes the active colour and the swatch together, so the child sees the
    // paint that the next tap will use.
    w.tap("UI Root/Brushes/brush_green");
    EXPECT_EQ(m.activeColor, "green");
    EXPECT_EQ(w.get("UI Root/Swatch").get<zb::Picture>()->textureName(), "Textures/PaintIgloo/paint_green");
}

}  // namespace
