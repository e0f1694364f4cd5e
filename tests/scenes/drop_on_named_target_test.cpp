// Where a game's instruction names someone the child can see ("take each baby dinosaur to its
// mummy", "give each fireman the helmet", "the medicine in its bubble", the fruit a kid wants in
// its thought cloud), dropping the right item on that someone counts, as dropping it on the
// place drawn for it does; the wrong item dropped there is still a wrong answer. A cured
// patient's wish bubble goes away.
#include <gtest/gtest.h>

#include "tests/support/trace_queries.h"
#include "tests/support/world.h"

namespace zb::test {
namespace {

struct Case {
    const char* scene;
    const char* item;   // the item that belongs there
    const char* wrong;  // an item that does not
    // What the instruction names: an object path, or a child of the item's own drop surface
    // ("@Bubble": the child "Bubble" of the surface whose id is the item's id).
    const char* target;
};

const Case kCases[] = {
    {"Baby", "UI Root/Babies/Baby_green", "UI Root/Babies/Baby_orange", "UI Root/Mums/Mum_green"},
    {"Club", "UI Root/Clubs/Club_red", "UI Root/Clubs/Club_blue", "UI Root/Cavemen/Caveman_red"},
    {"FiremenHelmet", "UI Root/Helmets/Helmet_red", "UI Root/Helmets/Helmet_blue", "UI Root/Firemen/Fireman_red"},
    {"HospitalDino", "UI Root/Cures/Cure_pill", "UI Root/Cures/Cure_apple", "UI Root/Patients/Patient_pill/Bubble"},
    {"SickDino", "UI Root/Medicines/Medicine_red", "UI Root/Medicines/Medicine_blue", "@Bubble"},
    {"FeedKids", "UI Root/Fruit/fruit_plum", "UI Root/Fruit/fruit_melon", "UI Root/Kids/kid_plum/Cloud"},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene; }

// Where the named target is drawn (its picture's centre), in world units.
Vec3 targetOf(World& w, const Case& c) {
    std::string target = c.target;
    if (target[0] != '@') return w.get(target).worldPosition();
    std::string id = w.get(c.item).name();
    id = id.substr(id.find('_') + 1);
    Object* bubble = w.get("Surface_Generic[id=" + id + "]").child(target.substr(1));
    EXPECT_TRUE(bubble) << c.scene << ": the surface of '" << id << "' has no " << target.substr(1);
    return bubble ? bubble->worldPosition() : Vec3{};
}

class DropOnNamedTarget : public ::testing::TestWithParam<Case> {};

TEST_P(DropOnNamedTarget, CountsForTheRightItemOnly) {
    const Case& c = GetParam();
    World w;
    ASSERT_TRUE(w.load(c.scene));
    const Vec3 target = targetOf(w, c);

    w.clearEvents();
    w.dragTo(c.wrong, target);
    w.advance(0.5);
    EXPECT_EQ(chimes(w), 0) << "the wrong item on the target is no answer";
    EXPECT_EQ(appLines(w, "Lines/TryAgain/"), 1) << "the wrong item on the target is a wrong answer";

    w.advance(3);  // the try-again line ends
    w.clearEvents();
    w.dragTo(c.item, target);
    w.advance(0.5);
    EXPECT_EQ(chimes(w), 1) << "the right item dropped on what the instruction names counts";
    EXPECT_EQ(appLines(w, "Lines/TryAgain/"), 0);
}

INSTANTIATE_TEST_SUITE_P(Games, DropOnNamedTarget, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.scene); });

// The two patient games: the bubble of a cured patient goes, the others stay.
TEST(WishBubble, GoesWhenItsPatientIsCured) {
    for (const char* scene : {"HospitalDino", "SickDino"}) {
        World w;
        ASSERT_TRUE(w.load(scene));
        const bool hospital = std::string(scene) == "HospitalDino";
        Object& cured = w.get(hospital ? "UI Root/Patients/Patient_pill" : "Surface_Generic[id=red]");
        Object& other = w.get(hospital ? "UI Root/Patients/Patient_apple" : "Surface_Generic[id=blue]");
        w.drag(hospital ? "UI Root/Cures/Cure_pill" : "UI Root/Medicines/Medicine_red", cured.path());
        w.advance(0.5);
        ASSERT_EQ(chimes(w), 1) << scene;
        EXPECT_FALSE(cured.child("Bubble")->isActiveInTree()) << scene << ": the cured patient's bubble";
        EXPECT_TRUE(other.child("Bubble")->isActiveInTree()) << scene << ": a waiting patient's bubble";
    }
}

}  // namespace
}  // namespace zb::test
