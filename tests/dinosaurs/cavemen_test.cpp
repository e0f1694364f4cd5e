// The two caveman games: a thing dropped on the caveman of its colour makes him hold it, each
// game with its own pictures (the bucket game shows buckets, never clubs, at the picture's own
// size); the colour is spoken on pick-up; an id that names no caveman still counts.
#include <gtest/gtest.h>

#include "framework/custom_drag.h"
#include "framework/surface_generic.h"
#include "minigames/dinosaurs/cavemen_game.h"
#include "platform/ui/picture.h"
#include "tests/dinosaurs/dino_trace.h"

namespace {

struct Case {
    const char* scene;
    const char* thing;    // the drag item's name stem
    const char* holding;  // the red caveman's picture once he holds his thing
    float width, height;  // his size then
    const char* sound;    // the game's own sound of a correct drop
};

const Case kCases[] = {
    {"Club", "Clubs/Club_red", "Games/Clubs/caveman_red_holdingClub", 220, 294, "SoundFx/bonk"},
    {"Waterbucket", "Buckets/Bucket_red", "Games/WaterBuckets/caveman_red_holdingBucket", 240, 320, "SoundFx/splash"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene; }

class Cavemen : public ::testing::TestWithParam<Case> {};

TEST_P(Cavemen, TheRedThingMakesTheRedCavemanHoldItInTheGamesOwnPicture) {
    const Case& c = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(c.scene));
    auto* man = w.get("UI Root/Cavemen/Caveman_red").get<zb::Picture>();
    std::string blueBefore = w.get("UI Root/Cavemen/Caveman_blue").get<zb::Picture>()->textureName();

    w.drag(std::string("UI Root/") + c.thing, "UI Root/Cavemen/Caveman_red");
    w.advance(0.2);
    EXPECT_EQ(man->textureName(), c.holding) << "the caveman holds the thing of his game, not another game's";
    EXPECT_FLOAT_EQ(man->width, c.width);
    EXPECT_FLOAT_EQ(man->height, c.height);
    EXPECT_EQ(w.get("UI Root/Cavemen/Caveman_blue").get<zb::Picture>()->textureName(), blueBefore);
    EXPECT_EQ(dino::manager<CavemenGame>(w).score, 1);
    EXPECT_EQ(zb::test::oneShotsOn(w, "UI Root/GameController/Narration"), std::vector<std::string>{"Lines/Colors/red"})
        << "the colour is spoken on pick-up";
    EXPECT_EQ(w.count("play", "clip", c.sound), 1) << "the game's own sound";
}

TEST_P(Cavemen, AThingOfAColourWithoutACavemanStillCountsAndChangesNoCaveman) {
    const Case& c = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(c.scene));
    // As if the scene had a purple thing and a purple spot: no caveman wears purple.
    w.get(std::string("UI Root/") + c.thing).get<Custom_Drag>()->id = "purple";
    w.get("UI Root/Cavemen/Caveman_red").get<Surface_Generic>()->id = "purple";
    std::vector<std::string> before;
    for (const char* colour : {"red", "blue", "green", "yellow", "orange"})
        before.push_back(dino::manager<CavemenGame>(w).caveman(colour)->textureName());

    w.drag(std::string("UI Root/") + c.thing, "UI Root/Cavemen/Caveman_red");
    w.advance(0.2);
    EXPECT_EQ(dino::manager<CavemenGame>(w).score, 1);
    int i = 0;
    for (const char* colour : {"red", "blue", "green", "yellow", "orange"})
        EXPECT_EQ(dino::manager<CavemenGame>(w).caveman(colour)->textureName(), before[i++]) << colour;
    EXPECT_EQ(dino::chimeTimes(w).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Pack, Cavemen, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
