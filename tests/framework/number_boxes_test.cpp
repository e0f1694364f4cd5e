// Number boxes on the roller-coaster scene: after the start button the children appear one
// at a time, 2 s apart, each with its fireworks on it (where it is drawn, whatever the parents'
// offsets), the chime and its count spoken; the routine ends 2 s after the last. A second press
// starts one count over instead of a second one beside it; a win stops the reveal.
#include <gtest/gtest.h>

#include "framework/custom_show_number_boxes.h"
#include "minigames/fairground/rollacoaster_manager.h"
#include "tests/support/trace_queries.h"
#include "tests/support/world.h"

namespace {

struct Ride {
    zb::test::World w;
    Rollacoaster_Manager* game = nullptr;
    Custom_ShowNumberBoxes* boxes = nullptr;
    int n = 0;
    // The seed fixes the run's random choices. EXPECT is used because gtest's ASSERT macros return
    // from the function and cannot be used in a constructor.
    explicit Ride(std::uint64_t seed) : w(zb::test::World::Options::seeded(seed)) {
        EXPECT_TRUE(w.load("Rollacoaster"));
        game = w.get("GameController").get<Rollacoaster_Manager>();
        boxes = w.get("Custom_ShowNumberBoxes").get<Custom_ShowNumberBoxes>();
        n = game->winningNumber;
        // Whatever the scene does in its first six seconds is over and cleared before a test
        // starts counting.
        w.advance(6);
        w.clearEvents();
    }
    int shown() const {
        int k = 0;
        // An empty entry counts as 0, since the null check comes before isActive().
        for (auto& o : boxes->objectsToCount) k += o && o->isActive();
        return k;
    }
    std::vector<double> fireworks() const {
        std::vector<double> out;
        for (auto& e : w.events)
            if (e.ev == "spawn" && e.str("template") == "Prefabs/Fireworks") out.push_back(e.t);
        return out;
    }
};

// Only for events that carry a "pos" with at least two numbers; z is set to 0 because the callers
// compare x and y.
zb::Vec3 spawnPos(const zb::TraceEvent& e) {
    const zb::Value* p = e.field("pos");
    return {float(p->items[0].number), float(p->items[1].number), 0};
}

}  // namespace

TEST(NumberBoxes, RevealOneChildEveryTwoSecondsWithItsFireworksOnItAndItsCount) {
    Ride r(3);
    ASSERT_GE(r.n, 4);
    ASSERT_EQ(r.shown(), 0) << "the children wait for the start button";
    double t0 = r.w->now();
    r.w.tap("button:StartButtonPressed");
    // With n = 4 the children are due at 0, 2, 4 and 6 s and the wait is 9 s, long enough for an
    // unwanted fifth to show up.
    r.w.advance(2.0 * r.n + 1);

    EXPECT_EQ(r.shown(), r.n);
    // These point into the world's event list, so the world must not be advanced while they are in
    // use.
    std::vector<const zb::TraceEvent*> bursts;
    for (auto& e : r.w.events)
        if (e.ev == "spawn" && e.str("template") == "Prefabs/Fireworks") bursts.push_back(&e);
    ASSERT_EQ(bursts.size(), static_cast<size_t>(r.n)) << "one burst a child";
    auto* markers = r.w.get("Rollacoaster_Particles").get<Rollacoaster_Particles>();
    for (int i = 0; i < r.n; ++i) {
        SCOPED_TRACE(i + 1);
        zb::Object* kid = r.boxes->objectsToCount[i].get();
        // All three are places in the world, so offsets of the parents are included.
        zb::Vec3 at = spawnPos(*bursts[i]), drawn = kid->worldPosition(), marker = markers->particles[i]->worldPosition();
        EXPECT_NEAR(at.x, marker.x, 0.5);
        EXPECT_NEAR(at.y, marker.y, 0.5) << "the burst is at the marker's place on screen";
        EXPECT_NEAR(at.y, drawn.y, 0.5) << "which is where the child is drawn";
        EXPECT_NEAR(at.x, drawn.x, 0.5);
        // Measured from the first burst rather than the previous one, so small errors cannot add
        // up unnoticed over the count.
        EXPECT_NEAR(bursts[i]->t - bursts[0]->t, 2.0 * i, 0.02) << "two seconds apart";
    }
    EXPECT_LT(bursts[0]->t - t0, 0.1) << "the first child at once";
    auto counts = zb::test::oneShotsOn(r.w, "UI Root/GameController/Narration");
    ASSERT_EQ(counts.size(), static_cast<size_t>(r.n));
    for (int i = 0; i < r.n; ++i) EXPECT_EQ(counts[i], "Lines/Numbers/" + std::to_string(i + 1));
    EXPECT_EQ(zb::test::chimes(r.w), r.n);
    EXPECT_EQ(r.game->currentNumber, r.n);
}

TEST(NumberBoxes, PressingStartAgainCountsOverOnceAndAWinStopsTheReveal) {
    Ride r(5);
    r.w.tap("button:StartButtonPressed");
    // They come at 0 and 2 s; the third would be due at 4 s.
    r.w.advance(2.5);  // two children shown
    r.w.tap("button:StartButtonPressed");
    double again = r.w->now();
    r.w.advance(2.0 * r.n + 1);
    auto bursts = r.fireworks();
    ASSERT_EQ(bursts.size(), static_cast<size_t>(2 + r.n)) << "two before the second press, then one full count";
    // Starts at 3 because the gap between bursts 1 and 2 spans the second press and is only about
    // 0.5 s. A first count still running would add a burst and break the 2 s gaps.
    for (size_t i = 3; i < bursts.size(); ++i)
        EXPECT_NEAR(bursts[i] - bursts[i - 1], 2.0, 0.02) << "never two counts interleaved";
    EXPECT_LT(bursts[2] - again, 0.1);

    Ride won(7);
    won.w.tap("button:StartButtonPressed");
    won.w.advance(2.5);
    won.w.tap("button:CorrectAnswerPressed");
    // The third child was due 1.5 s after the win, so this wait would reveal a count that had not
    // stopped.
    won.w.advance(2.0 * won.n);
    EXPECT_EQ(won.shown(), 2) << "no child appears after the win";
    EXPECT_EQ(zb::test::oneShotsOn(won.w, "UI Root/GameController/Narration").size(), 2u) << "no count after the win";
}
