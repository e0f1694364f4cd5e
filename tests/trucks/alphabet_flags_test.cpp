// The flag pairs: the first flag wobbles and cannot be tapped again; two letters give the
// try-again line and both flags stand straight and tappable again; one letter twice bursts into
// fireworks at both taps and both flags go.
#include <gtest/gtest.h>

#include "minigames/trucks/alphabet_flags_manager.h"
#include "platform/ui/tweens.h"
#include "tests/trucks/trucks_games.h"

namespace {

AlphabetFlags_Manager& manager(zb::test::World& w) { return *w.get("GameController").get<AlphabetFlags_Manager>(); }
// Reads whether the flag's rotation tween is enabled; the flag's actual angle is checked
// separately, since a stopped tween could leave it tilted.
bool wobbles(zb::test::World& w, const std::string& flag) { return w.get(flag).get<zb::RotationTween>()->enabled(); }

TEST(AlphabetFlags, TwoLettersGoBackToRestStraightAndTappable) {
    auto w = trucks::open("AlphabetFlags");
    const std::string a = "UI Root/Flags/flag_a1", b = "UI Root/Flags/flag_b2";
    w->tap(a);
    // Gives the tween time to turn the flag away from zero before its rotation is compared.
    w->advance(0.3);
    EXPECT_TRUE(wobbles(*w, a));
    EXPECT_NE(w->get(a).localRotation(), zb::Vec3(0, 0, 0)) << "the selected flag wobbles";
    w->tap(a);
    // The count staying at 1 shows that the second tap neither chose the flag again nor paired it
    // with itself.
    EXPECT_EQ(manager(*w).selectedBlocks, 1) << "a selected flag cannot be tapped again";

    w->clearEvents();
    w->tap(b);
    w->advance(0.3);
    EXPECT_EQ(zb::test::appLines(*w, "Lines/TryAgain/"), 1);
    // Back to zero, so the next tap starts a new pair; a mismatch leaves the score alone.
    EXPECT_EQ(manager(*w).selectedBlocks, 0);
    EXPECT_EQ(manager(*w).score, 0);
    for (auto& flag : {a, b}) {
        SCOPED_TRACE(flag);
        EXPECT_FALSE(wobbles(*w, flag));
        EXPECT_EQ(w->get(flag).localRotation(), zb::Vec3(0, 0, 0));
        EXPECT_TRUE(trucks::tappable(w->get(flag)));
    }
}

TEST(AlphabetFlags, APairBurstsAtBothTapsAndGoes) {
    auto w = trucks::open("AlphabetFlags");
    const std::string f1 = "UI Root/Flags/flag_c1", f2 = "UI Root/Flags/flag_c2";
    // Taken before the taps, because the flags are gone by the time the bursts are compared with
    // them.
    const zb::Vec3 p1 = w->get(f1).worldPosition(), p2 = w->get(f2).worldPosition();
    w->tap(f1);
    w->tap(f2);
    w->frame();
    EXPECT_FALSE(w->find(f1));
    EXPECT_FALSE(w->find(f2));
    EXPECT_EQ(manager(*w).score, 1);
    std::vector<zb::Vec3> bursts;
    w->engine().forEachObject([&](zb::Object& o) {
        if (o.name() == "Fireworks") bursts.push_back(o.worldPosition());
    });
    // Stops the test unless there are exactly two, since the loop below indexes both.
    ASSERT_EQ(bursts.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // Pairs the bursts in the order they were visited with the taps: the first with flag_c1,
        // the second with flag_c2. Each may be 2 units off in x and in y; z is not compared.
        const zb::Vec3 at = i ? p2 : p1;
        EXPECT_NEAR(bursts[i].x, at.x, 2) << "burst " << i + 1 << " at its tap";
        EXPECT_NEAR(bursts[i].y, at.y, 2) << "burst " << i + 1 << " at its tap";
    }
}

}  // namespace
