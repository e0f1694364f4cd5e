// The position shuffler: a permutation of the starting spots for any seed, one object keeping
// its spot, two swapping or staying, and a too-short spot list refused before anything moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/custom_random_order.h"
#include "tests/framework/drag_world.h"

namespace fwtest {
namespace {

using zb::Vec3;

// A shuffler over `n` fresh objects at (100·i, 50, 0); spots sized `spots`.
struct Shuffle {
    // Declared first so that it is built before the objects and the shuffler, which are plain
    // pointers used only while this world lives.
    zb::test::World w;
    Custom_RandomOrder* order = nullptr;
    std::vector<zb::Object*> objects;
    Shuffle(std::uint64_t seed, int n, int spots) : w(options(seed)) {
        zb::Object* host = w->createObject("Shuffler");
        order = host->add<Custom_RandomOrder>();
        for (int i = 0; i < n; ++i) {
            zb::Object* o = w->createObject("Thing" + std::to_string(i));
            o->setWorldPosition({100.0f * i, 50, 0});
            objects.push_back(o);
            order->objectsToMove.emplace_back(o);
        }
        // The spot count is separate from n, so a test can make the list too short, as with 3
        // objects and 2 spots.
        order->newObjectPosition.resize(static_cast<size_t>(spots));
    }
    static zb::test::World::Options options(std::uint64_t seed) {
        zb::test::World::Options o;
        o.seed = seed;
        return o;
    }
    std::vector<float> xs() const {
        std::vector<float> out;
        for (auto* o : objects) out.push_back(o->worldPosition().x);
        return out;
    }
};

// Comparing sorted x values proves a permutation: {200, 0, 300, 100} sorts to {0, 100, 200, 300},
// while a list with a spot used twice or lost does not.
TEST(RandomOrder, EverySpotStaysTakenOnce) {
    std::set<std::vector<float>> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Shuffle s(seed, 4, 4);
        s.order->RandomizeStart();
        std::vector<float> xs = s.xs();
        // Kept before sorting; afterwards each seed would give the same list and the set could not
        // show any mixing.
        seen.insert(xs);
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, (std::vector<float>{0, 100, 200, 300})) << "seed " << seed;
        for (auto* o : s.objects) EXPECT_EQ(o->worldPosition().y, 50);
        EXPECT_TRUE(s.order->positionsList.empty());
    }
    EXPECT_GT(seen.size(), 5u);  // it does mix
}

TEST(RandomOrder, OneObjectStaysAndTwoSwapOrStay) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Shuffle one(seed, 1, 1);
        one.order->RandomizeStart();
        EXPECT_EQ(one.xs(), std::vector<float>{0});
    }
    int swapped = 0, stayed = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Shuffle two(seed, 2, 2);
        two.order->RandomizeStart();
        auto xs = two.xs();
        // xs follows the order of creation, so {100, 0} means Thing0 and Thing1 changed places; a
        // pair that is neither this nor the starting one is a failure.
        if (xs == std::vector<float>{100, 0}) ++swapped;
        else if (xs == std::vector<float>{0, 100}) ++stayed;
        else ADD_FAILURE() << "seed " << seed << ": " << xs[0] << "," << xs[1];
    }
    // Each outcome must turn up at least six times in 40 seeds, so a shuffler that nearly always
    // swaps or nearly always stays fails.
    EXPECT_GT(swapped, 5);
    EXPECT_GT(stayed, 5);
}

TEST(RandomOrder, TooFewSpotsIsLoggedAndNothingMoves) {
    Shuffle s(1, 3, 2);
    s.order->RandomizeStart();
    EXPECT_EQ(s.xs(), (std::vector<float>{0, 100, 200}));
    auto errors = s.w.logs(zb::LogLevel::Error);
    // The size is asserted first because errors[0] must exist for the next line.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("newObjectPosition"), std::string::npos);
}

TEST(RandomOrder, TheDemoShufflesItsItemsBeforeTheyRecordWhereToReturn) {
    const std::vector<float> spots{-600, -400, -200, 0, 200, 400, 600};
    const char* names[] = {"Cat", "Dog", "Cow", "Cow2", "Pig", "Frog", "Orange"};
    std::set<std::vector<float>> layouts;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        DemoWorld w(seed);
        std::vector<float> xs;
        for (const char* n : names) {
            Custom_Drag& d = w.item(n);
            xs.push_back(d.object()->worldPosition().x);
            // The item has recorded its start by the end of loading; had it done so before the
            // shuffle, a moved item would differ here.
            EXPECT_EQ(d.startPos, d.object()->localPosition()) << n;
        }
        // The names come in the same order for each seed and the list is stored unsorted, so two
        // equal lists mean two equal layouts.
        layouts.insert(xs);
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, spots);
        // A wrong drop goes back to the shuffled spot.
        const Vec3 spot = w.get("UI Root/Items/Cat").localPosition();
        w.dragTo("Custom_Drag[id=cat]", {0, 20, 0});
        EXPECT_EQ(w.get("UI Root/Items/Cat").localPosition(), spot);
    }
    EXPECT_GT(layouts.size(), 1u);
}

}  // namespace
}  // namespace fwtest
