// The dinosaur's meals: the bubble shows the food asked for ("streak" is the steak's picture),
// never the same food twice in a row; only that food is taken, each meal shows the next tick,
// and after the sixth the bubble is empty and no food is taken. The fossils: bones stay where
// they are laid; with the fourth they give way to the whole dinosaur, fireworks and a roar.
#include <gtest/gtest.h>

#include "framework/custom_drag.h"
#include "framework/surface_generic.h"
#include "minigames/dinosaurs/dino_food_manager.h"
#include "minigames/dinosaurs/fossil_game.h"
#include "platform/ui/picture.h"
#include "platform/ui/sprite.h"
#include "tests/dinosaurs/dino_trace.h"

namespace {

// A food item of an id that is still there ("UI Root/Foods/Steak2").
std::string foodOf(zb::test::World& w, const std::string& id) {
    std::string path;
    w->forEachObject([&](zb::Object& o) {
        if (auto* d = o.get<Custom_Drag>(); path.empty() && d && d->id == id && o.isActiveInTree()) path = o.path();
    });
    return path;
}

std::string otherFood(const std::string& id) { return id == "chicken" ? "cupcake" : "chicken"; }

}  // namespace

TEST(DinoFood, AskedFoodsNeverRepeatOnlyTheAskedOneIsTakenTicksInOrderAndFullAfterSix) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        zb::test::World::Options options;
        options.seed = seed;
        zb::test::World w(options);
        ASSERT_TRUE(w.load("DinoFood"));
        auto& m = dino::manager<DinoFood_Manager>(w);
        auto* bubble = m.foodSprite.get();
        std::string previous;
        for (int meal = 0; meal < 6; ++meal) {
            std::string wanted = m.dinoSurface.get()->id;
            EXPECT_NE(wanted, previous) << "never the same food twice in a row";
            EXPECT_EQ(bubble->spriteName(), wanted == "steak" ? "streak" : wanted) << "the bubble shows the request";
            EXPECT_FLOAT_EQ(bubble->width, 150) << "the bubble's food at its picture's size";
            if (meal == 0) {  // another food first: it goes back and counts as a mistake
                std::string wrong = foodOf(w, otherFood(wanted));
                zb::Vec3 home = w.get(wrong).localPosition();
                w.drag(wrong, "UI Root/Dino");
                w.advance(0.2);
                EXPECT_EQ(w.get(wrong).localPosition(), home);
                EXPECT_EQ(m.score, 0);
            }
            w.drag(foodOf(w, wanted), "UI Root/Dino");
            w.advance(0.3);
            for (int t = 0; t < 6; ++t)
                EXPECT_EQ(m.ticks[static_cast<size_t>(t)].get()->isActive(), t <= meal) << "meal " << meal;
            previous = wanted;
        }
        EXPECT_EQ(bubble->spriteName(), "") << "nothing more is asked";
        EXPECT_EQ(m.dinoSurface.get()->id, DinoFood_Manager::kFull);
        std::string left = foodOf(w, "cupcake").empty() ? foodOf(w, "chicken") : foodOf(w, "cupcake");
        ASSERT_FALSE(left.empty());
        w.drag(left, "UI Root/Dino");
        w.advance(0.3);
        EXPECT_TRUE(w.find(left)) << "a full dinosaur takes no more food";
        EXPECT_EQ(m.score, 6);
    }
}

struct FossilCase {
    const char* scene;
    const char* whole;  // the dinosaur shown at the end
};

void PrintTo(const FossilCase& c, std::ostream* os) { *os << c.scene; }

class Fossils : public ::testing::TestWithParam<FossilCase> {};

TEST_P(Fossils, BonesStayUntilTheFourthBringsTheWholeDinosaurFireworksAndARoar) {
    const FossilCase& c = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(c.scene));
    auto& m = dino::manager<FossilGame>(w);
    std::string outline = m.dinoTex.get()->textureName();

    // The head on the tail's place goes back.
    zb::Vec3 home = w.get("UI Root/Bones/Bone_head").localPosition();
    w.drag("UI Root/Bones/Bone_head", "UI Root/Holes/Slot_tail");
    w.advance(0.2);
    EXPECT_EQ(w.get("UI Root/Bones/Bone_head").localPosition(), home);

    const char* bones[] = {"head", "ribs", "tail", "feet"};
    for (int i = 0; i < 4; ++i) {
        std::string bone = std::string("UI Root/Bones/Bone_") + bones[i];
        w.drag(bone, std::string("UI Root/Holes/Slot_") + bones[i]);
        w.advance(0.2);
        EXPECT_EQ(m.score, i + 1);
        if (i < 3) {
            EXPECT_EQ(w.get(bone).localPosition(), w.get(std::string("UI Root/Holes/Slot_") + bones[i]).localPosition())
                << "a laid bone stays in its place";
            EXPECT_EQ(m.dinoTex.get()->textureName(), outline);
            EXPECT_FALSE(m.fireworks.get()->isActive());
        }
    }
    for (auto* bone : {&m.head, &m.ribs, &m.tail, &m.feet}) EXPECT_FALSE(bone->get()->isActive()) << "the bones give way";
    EXPECT_TRUE(m.fireworks.get()->isActive());
    EXPECT_EQ(m.dinoTex.get()->textureName(), c.whole);
    EXPECT_EQ(w.count("play", "clip", "SoundFx/roar"), 1) << "the roar comes only with the whole dinosaur";
    // No slot shape is left over the whole dinosaur: each laid bone cleared its slot.
    for (const char* bone : bones) {
        auto* slot = w.get(std::string("UI Root/Holes/Slot_") + bone).get<zb::Picture>();
        EXPECT_EQ(slot->textureName(), "Games/Fossils/slot_filled") << bone;
    }
}

INSTANTIATE_TEST_SUITE_P(Pack, Fossils,
                         ::testing::Values(FossilCase{"FossilOutline_Trex", "Games/Fossils/dino_green"},
                                           FossilCase{"FossilOutlines", "Games/Fossils/dino_orange"}),
                         [](const auto& info) { return std::string(info.param.scene); });
