// What is particular to some drop games: the blood-pressure numbers, the cages' cries and the
// colour they say, the burning cars (the engine honk as a car starts), the police photos'
// flashes, and which sick dinosaur a medicine heals in each set.
#include "minigames/rescue/blood_pressure_manager.h"
#include "minigames/rescue/cages_manager.h"
#include "minigames/rescue/car_fire_manager.h"
#include "minigames/rescue/mugshot_manager.h"
#include "minigames/rescue/sick_dino_manager.h"
#include "platform/ui/animator.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "tests/rescue/rescue_world.h"

#include <set>

namespace rescue {
namespace {

using zb::test::manager;

// Drags an item to the empty top of the screen: a pick-up and a wrong drop.
void pickUp(World& w, const std::string& item) {
    zb::InputDriver(w.engine(), World::kStep).drag(zb::tapPoint(w.get(item)), {0, 520, 0});
    w.advance(0.3);
}

// Fifty worlds are loaded, 25 seeds on each level. A world shows at most four digits, so the
// coverage of 1 to 9 can only be judged on the set gathered over all of them, after both loops.
TEST(BloodPressure, EachBoxShowsADifferentNumberFromOneToNineAndTheScreenShowsThemAll) {
    std::set<int> seen;
    for (bool normal : {true, false})
        for (std::uint64_t seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE((normal ? "normal, seed " : "easy, seed ") + std::to_string(seed));
            World::Options o = normal ? World::Options{} : withFlag("BloodPressure", "levelNormal", false);
            o.seed = seed;
            World w(o);
            ASSERT_TRUE(w.load("BloodPressure"));
            auto& m = manager<BloodPressure_Manager>(w);
            const size_t boxes = normal ? 4 : 3;
            const std::string screen = w.get("UI Root/Machine/Screen").get<zb::Label>()->text();
            // The length must hold before anything else is read: the loop below indexes the text
            // by box number, and each character stands for one whole number.
            ASSERT_EQ(screen.size(), boxes) << "one digit a box: no 10, no separator";
            // A set keeps one copy of each character, so a text like 3537 would give three digits
            // for four boxes and fail.
            std::set<char> digits(screen.begin(), screen.end());
            EXPECT_EQ(digits.size(), boxes) << "no number twice";
            for (size_t p = 0; p < boxes; ++p) {
                const std::string n(1, screen[p]);
                EXPECT_NE(n, "0");
                EXPECT_EQ(m.surfaces[p]->id, n) << "box " << p << " takes the screen's digit " << p;
                EXPECT_EQ(m.surfaces[p]->object()->getInChildren<zb::Label>()->text(), n) << "and shows it";
                seen.insert(std::stoi(n));
            }
            EXPECT_EQ(w.find("UI Root/Boxes/Box_purple") != nullptr, normal) << "the fourth box only on normal";
            // The numbers given to boxes are no longer in the manager's list: 5 of nine remain on
            // normal (9 - 4) and 6 on easy (9 - 3).
            EXPECT_EQ(m.oneToTenList.size(), 9 - boxes);
        }
    EXPECT_EQ(seen.size(), 9u) << "every number from 1 to 9 comes up";
}

TEST(Cages, PickUpsCryInAFixedTurnAndACatchSaysTheColourPickedUpLast) {
    World w;
    ASSERT_TRUE(w.load("Cages"));
    // The red one is picked up twice running, yet the second cry differs from the first, so the
    // cry follows the count of pick-ups and not the item. Green comes last because the catch below
    // must name it.
    for (const char* item :
         {"UI Root/Dinos/Dino_red_0", "UI Root/Dinos/Dino_red_0", "UI Root/Dinos/Dino_blue_1", "UI Root/Dinos/Dino_green_2"})
        pickUp(w, item);
    EXPECT_EQ(oneShotsOn(w, "UI Root/GameController/SoundFx"),
              (std::vector<std::string>{"SoundFx_Patrol/Scream_fem_1B", "SoundFx_Patrol/Scream_male_3A",
                                        "SoundFx_Patrol/Grunt_how_fem_1A", "SoundFx_Patrol/Scream_fem_1B"}))
        << "one cry a pick-up, whatever was picked up";
    // Three cries take turns, so the fourth pick-up repeats the first cry and the counter has
    // wrapped round: it stands at 2, not at 4.
    EXPECT_EQ(manager<Cages_Manager>(w).ranNum, 2);

    // A catch reported after another dinosaur was picked up speaks that one's colour.
    w.get("UI Root/GameController").deliver("CorrectMatch", {});
    // The catch was delivered without an id, so the colour can only come from what the manager
    // kept from the last pick-up.
    w.advance(0.2);
    // The events were not cleared since loading, so a single entry also shows that none of the
    // four pick-ups spoke a colour.
    EXPECT_EQ(oneShotsOn(w, kNarration), (std::vector<std::string>{"Lines/Colors/green"}));
}

TEST(CarFire, TheEngineHonksOnItsOwnSourceAsACarStartsToDrive) {
    World w;
    ASSERT_TRUE(w.load("CarFire"));
    const char* engineSource = "UI Root/GameController/EngineSound";
    w.get("UI Root/GameController").deliver("EngineSounds", {});
    EXPECT_EQ(oneShotsOn(w, engineSource), (std::vector<std::string>{"SoundFx/engineWithHorn"}))
        << "EngineSounds plays the engine with its horn, once, over what the source plays";

    // The honk delivered by hand above must leave the trace, or it would be counted with the honk
    // of the car below.
    w.clearEvents();
    auto& m = manager<CarFire_Manager>(w);
    zb::Object& car = w.get("UI Root/Cars/Lane_red/Car_red");
    const float startX = car.localPosition().x;
    w.drag("UI Root/Buckets/Bucket_red", "UI Root/Cars/Lane_red/Car_red");
    auto honks = playsOn(w, engineSource, true);
    ASSERT_EQ(honks.size(), 1u) << "one honk a car";
    ASSERT_EQ(callTimes(w, "CorrectMatch").size(), 1u);
    // Both times come from the trace and must be the same moment, not merely close: the tolerance
    // only covers floating-point error.
    EXPECT_NEAR(honks[0].t, callTimes(w, "CorrectMatch")[0], 1e-9) << "as the car starts";
    EXPECT_FALSE(m.redFire->isActive()) << "the fire is out";
    EXPECT_TRUE(m.redCarAnimator->enabled()) << "the car drives";
    // The blue car is the control: a drop on red must leave its fire burning and its animator off.
    EXPECT_TRUE(m.blueFire->isActive());
    EXPECT_FALSE(m.blueCarAnimator->enabled());
    w.advance(2.6);
    EXPECT_GT(car.localPosition().x - startX, 1000) << "driven off to the right";
    // World positions are compared because the car and the blue lane have different parents, so
    // their local heights would not share an origin. A smaller y is lower on the screen.
    EXPECT_LT(car.worldPosition().y, w.get("UI Root/Cars/Lane_blue").worldPosition().y - 100)
        << "along the free lane on the road, below the cars still burning";

    // An id of no car still counts, and changes no car.
    w.get("UI Root/GameController").deliver("CorrectMatch", std::string("black"));
    // One point came from the red bucket's drag and one from the unknown id, which makes 2.
    EXPECT_EQ(m.score, 2);
    EXPECT_TRUE(m.blueFire->isActive());
    EXPECT_FALSE(m.blueCarAnimator->enabled());
}

TEST(Mugshot, EachPhotoFlashesInFrontOfItsOwnAnimalOnly) {
    World w;
    ASSERT_TRUE(w.load("Mugshot"));
    auto& m = manager<Mugshot_Manager>(w);
    // The table points at the manager's own fields, so each check reads the flash as it is at that
    // moment.
    const std::pair<const char*, zb::Weak<zb::AlphaTween>*> flashes[] = {
        {"rabbit", &m.rabbit_a}, {"zebra", &m.zebra_a}, {"dinoRed", &m.dino_red_a},
        {"dino", &m.dino_a},     {"croc", &m.croc_a},   {"trex", &m.dino_trex_a}};
    std::set<std::string> photographed;
    for (auto& [animal, flash] : flashes) {
        SCOPED_TRACE(animal);
        w.drag(std::string("UI Root/Animals/Animal_") + animal, std::string("UI Root/Places/Place_") + animal);
        photographed.insert(animal);
        // All six flashes are checked after each photo. After the zebra, the second, rabbit and
        // zebra must have flashed and the other four not. A flash counts while its tween is
        // enabled or once its factor has reached 1, so those already finished are still
        // recognised.
        for (auto& [other, otherFlash] : flashes)
            EXPECT_EQ((*otherFlash)->enabled() || (*otherFlash)->factor() >= 1, photographed.count(other) > 0) << other;
        auto* picture = (*flash)->object()->get<zb::Picture>();
        w.advance(0.1);
        EXPECT_GT(picture->alpha(), 0.7f) << "the flash is bright at first";
        // With the 0.1 s above, each round runs 1.1 s past its drop. After the last animal this
        // also covers the 0.7 s until EndGame, so no further wait is needed below.
        w.advance(1.0);
        EXPECT_LT(picture->alpha(), 0.01f) << "and fades away";
    }
    auto ends = callTimes(w, "EndGame");
    auto drops = callTimes(w, "CorrectMatch");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0] - drops.back(), 0.7, 0.02) << "the photo session ends 0.7 s after the last drop";
    EXPECT_EQ(callTimes(w, "WinDance"), ends) << "EndGame asks for the dance at once";
}

// Which dinosaur the medicine of a colour heals, by set: (tag, happy picture).
struct Heal {
    const char* colour;
    // Indexed by set number minus one, then 0 for the tag and 1 for the ending of the happy
    // texture's name. The two differ only for orange1 and orange2, separate dinosaurs that share
    // one picture.
    const char* bySet[3][2];
};
// For example, red in set 2 heals the dinosaur tagged orange2, which then shows happy_dino_orange.
// Within a set the six colours heal six different tags, so a changed entry must not repeat one
// from its column.
const Heal kHeals[] = {
    {"red", {{"trex", "trex"}, {"orange2", "orange"}, {"pink", "pink"}}},
    {"yellow", {{"pink", "pink"}, {"orange1", "orange"}, {"trex", "trex"}}},
    {"pink", {{"orange1", "orange"}, {"purple", "purple"}, {"orange1", "orange"}}},
    {"blue", {{"purple", "purple"}, {"pink", "pink"}, {"blue", "blue"}}},
    {"purple", {{"blue", "blue"}, {"blue", "blue"}, {"orange2", "orange"}}},
    {"black", {{"orange2", "orange"}, {"trex", "trex"}, {"purple", "purple"}}},
};

TEST(SickDino, TheMedicineInADinosaursBubbleHealsThatDinosaurInEverySet) {
    std::set<int> sets;
    for (bool normal : {true, false})
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            World::Options o = normal ? World::Options{} : withFlag("SickDino", "levelNormal", false);
            o.seed = seed;
            World w(o);
            ASSERT_TRUE(w.load("SickDino"));
            auto& m = manager<SickDino_Manager>(w);
            sets.insert(m.templateSet);
            SCOPED_TRACE("set " + std::to_string(m.templateSet) + (normal ? " normal" : " easy"));
            // The set number is used below as an index into three columns, so a value outside 1 to
            // 3 must end the test here.
            ASSERT_GE(m.templateSet, 1);
            ASSERT_LE(m.templateSet, 3);
            int healed = 0;
            // The loop ends when no item is left to drop, so it relies on each drop taking its
            // medicine out of the offer. Item and patient are fetched anew each round.
            for (auto [item, patient] = nextDrop(w); item; std::tie(item, patient) = nextDrop(w)) {
                const std::string colour = item->get<Custom_Drag>()->id;
                const Heal* row = nullptr;
                for (auto& h : kHeals)
                    if (colour == h.colour) row = &h;
                ASSERT_TRUE(row) << colour;
                const auto& [tag, picture] = row->bySet[m.templateSet - 1];
                // The pairing is checked before the drop, so a bubble on the wrong dinosaur is
                // reported apart from a wrong picture afterwards.
                EXPECT_EQ(patient->tag(), tag) << "the " << colour << " medicine's bubble is on the dinosaur it heals";
                dropOne(w);
                ++healed;
                EXPECT_EQ(patient->get<zb::Picture>()->textureName(),
                          std::string("Textures/SickDinos/happy_dino_") + picture);
                EXPECT_EQ(m.dino.get(), patient->get<zb::Picture>()) << "the dinosaur healed last";
                w.advance(0.5);
            }
            EXPECT_EQ(healed, normal ? 6 : 4) << "one dinosaur a medicine on the level's set";
        }
    EXPECT_EQ(sets.size(), 3u) << "all three sets come up";
}

TEST(SickDino, AColourOutsideTheTableScoresWithoutHealingAnyone) {
    World w;
    ASSERT_TRUE(w.load("SickDino"));
    // Textures set while the scene loads must not count, since the test expects no texture event
    // at all after the delivery.
    w.clearEvents();
    w.get("UI Root/GameController").deliver("CorrectMatch", std::string("green"));
    EXPECT_EQ(manager<SickDino_Manager>(w).score, 1);
    EXPECT_EQ(w.count("texture"), 0);
    EXPECT_EQ(chimes(w), 1);
}

}  // namespace
}  // namespace rescue
