// The drop games with rules of their own: the grid copy offers each of its nine colours once,
// five at a time, a new block in the slot just freed; the animals call out once each, when
// their second part lands, and the fourth part wins at once; Bodo's feeding is asked for
// aloud, counted aloud and on the counter, and ignores drops after the win; the dog's balls
// bounce when tapped; the counting games' draws include both ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "minigames/blocks/copy_grid_manager.h"
#include "minigames/blocks/feed_bodo_manager.h"
#include "minigames/blocks/feed_dog_manager.h"
#include "minigames/blocks/fix_animals.h"
#include "minigames/blocks/slot_id.h"
#include "platform/ui/label.h"
#include "tests/blocks/blocks_games.h"

namespace {

// The offered blocks: slot number -> object.
std::map<int, zb::Object*> offered(zb::test::World& w) {
    std::map<int, zb::Object*> out;
    w.engine().forEachObject([&](zb::Object& o) {
        auto* s = o.get<SlotID>();
        auto* d = o.get<Custom_Drag>();
        // Keyed by slot number, so two blocks claiming the same slot collapse into one entry and a
        // count of five also proves five different slots. A block whose drag is switched off is
        // not on offer.
        if (s && d && d->enabled() && o.isActiveInTree()) out[s->slot] = &o;
    });
    return out;
}

TEST(CopyGrid, NineColoursOnceEachFiveAtATimeEachNewBlockInTheFreedSlot) {
    zb::test::World w;
    ASSERT_TRUE(w.load("CopyGrid"));
    auto& m = *w.get("GameController").get<CopyGrid_Manager>();
    auto first = offered(w);
    ASSERT_EQ(first.size(), 5u) << "five blocks offered at the start";
    for (auto& [slot, block] : first) {
        EXPECT_EQ(block->parent()->name(), "UI Root");
        EXPECT_EQ(block->localPosition(), (zb::Vec3{CopyGrid_Manager::kSlotX[static_cast<size_t>(slot - 1)], -398, 0}))
            << "slot " << slot;
    }
    EXPECT_TRUE(m.slot1 && m.slot2 && m.slot3 && m.slot4 && m.slot5);
    EXPECT_EQ(m.blockColors.size(), 4u);

    // A multiset keeps repeats, so a colour offered twice would show up in the final comparison
    // instead of vanishing into a set.
    std::multiset<std::string> dropped;
    for (int drop = 1; drop <= 9; ++drop) {
        auto now = offered(w);
        ASSERT_FALSE(now.empty());
        // Take the middle slot first, then whatever is left from the right.
        auto pick = drop == 1 ? now.find(3) : std::prev(now.end());
        // Copied out before the drag, because the drop changes what is on offer. Drop 1 frees slot
        // 3; drops 2 to 5 all take slot 5, which is refilled three times and then stays empty;
        // drops 6 to 9 take slots 4, 3, 2 and 1.
        const int freed = pick->first;
        const std::string colour = pick->second->get<Custom_Drag>()->id;
        const std::string item = pick->second->path();
        w.clearEvents();
        w.drag(item, "Surface_Generic[id=" + colour + "]");
        w.advance(0.1);
        ASSERT_EQ(m.score, drop) << colour << " went onto its cell";
        dropped.insert(colour);
        auto after = offered(w);
        // rfind with position 0 is a starts-with test; it keeps spawns from other folders, such as
        // the fireworks, out of the count.
        const auto spawned = std::count_if(w.events.begin(), w.events.end(), [](const zb::TraceEvent& e) {
            return e.ev == "spawn" && e.str("template").rfind("Games/GridCopy/", 0) == 0;
        });
        // Five blocks at the start and four refills make nine, so drops 5 to 9 find no colour left
        // to spawn.
        if (drop <= 4) {
            EXPECT_EQ(spawned, 1) << "a new block after drop " << drop;
            ASSERT_TRUE(after.count(freed)) << "the new block takes the freed slot " << freed;
            EXPECT_EQ(after[freed]->localPosition().x, CopyGrid_Manager::kSlotX[static_cast<size_t>(freed - 1)]);
        } else {
            EXPECT_EQ(spawned, 0) << "no block after drop " << drop << ": every colour was offered";
            EXPECT_FALSE(after.count(freed));
        }
        w.advance(2.5);
    }
    EXPECT_EQ(dropped,
              (std::multiset<std::string>{"violet", "white", "yellow", "orange", "black", "pink", "green", "blue", "red"}))
        << "each colour once";
    // The log was last cleared before the ninth drag, so this counts the win calls from that drop
    // on.
    EXPECT_EQ(w.count("call", "op", "WinDance"), 1) << "the ninth block wins";
}

// One order of dropping the four parts, with the drops at which the calls are due. With chead,
// dhead, cbody, dbody the cow is whole at drop 3 and the dog at drop 4.
struct AnimalOrder {
    std::vector<std::string> parts;
    int cowAt;  // the drop (1-based) that completes the cow
    int dogAt;
};

class FixAnimalsOrder : public testing::TestWithParam<AnimalOrder> {};

TEST_P(FixAnimalsOrder, EachAnimalCallsOnceWhenItsSecondPartLandsAndTheFourthWinsAtOnce) {
    const AnimalOrder& order = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load("FixAnimals"));
    std::vector<std::string> calls;
    double lastDrop = 0;
    for (size_t i = 0; i < order.parts.size(); ++i) {
        blocks::waitForQuietVoice(w);
        w.clearEvents();
        w.drag("Custom_Drag[id=" + order.parts[i] + "]", "Surface_Generic[id=" + order.parts[i] + "]");
        lastDrop = blocks::lastCorrectMatch(w);
        w.advance(0.1);
        auto heard = blocks::oneShotsOn(w, "GameController/SoundFx");
        const int drop = static_cast<int>(i) + 1;
        // Stays empty for a drop that completes no animal, so a call that comes too early fails
        // the comparison as much as a missing one.
        std::vector<std::string> expected;
        if (drop == order.cowAt) expected.push_back("SoundFx/cow");
        if (drop == order.dogAt) expected.push_back("SoundFx/dog");
        EXPECT_EQ(heard, expected) << "after drop " << drop << " (" << order.parts[i] << ")";
        // No wait after the fourth drop: the win must already be in the log 0.1 seconds after it.
        if (drop < 4) w.advance(2);
    }
    auto wins = blocks::callTimes(w, "WinDance");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_NEAR(wins[0], lastDrop, 0.02) << "the fourth part wins at once";
}

// The rows finish the cow first, leave both animals half done after two drops, and finish the dog
// first; in the last one the winning part is the cow's.
INSTANTIATE_TEST_SUITE_P(Orders, FixAnimalsOrder,
                         testing::Values(AnimalOrder{{"cbody", "chead", "dbody", "dhead"}, 2, 4},
                                         AnimalOrder{{"chead", "dhead", "cbody", "dbody"}, 3, 4},
                                         AnimalOrder{{"dhead", "dbody", "chead", "cbody"}, 4, 2}));

TEST(FixAnimals, TheChimeComesBeforeTheFireworks) {
    zb::test::World w;
    ASSERT_TRUE(w.load("FixAnimals"));
    w.clearEvents();
    w.drag("Custom_Drag[id=chead]", "Surface_Generic[id=chead]");
    auto chime = std::find_if(w.events.begin(), w.events.end(),
                              [](auto& e) { return e.ev == "play" && e.str("clip") == "SoundFx/magic-chime-01"; });
    auto fireworks = std::find_if(w.events.begin(), w.events.end(),
                                  [](auto& e) { return e.ev == "spawn" && e.str("template") == "Prefabs/Fireworks"; });
    ASSERT_NE(chime, w.events.end());
    ASSERT_NE(fireworks, w.events.end());
    // Compares places in the log, not times, so the order can be told even when both events fall
    // in the same instant.
    EXPECT_LT(chime, fireworks);
}

TEST(FeedBodo, AsksForTheNumberAloudThenCountsEachTreatAloudAndOnTheCounter) {
    zb::test::World w;
    ASSERT_TRUE(w.load("FeedBodo"));
    auto& m = *w.get("GameController").get<FeedBodo_Manager>();
    const int n = m.winningNumber;
    EXPECT_EQ(blocks::labelText(w, "UI Root/Message"), "FEED Bodo " + std::to_string(n));
    w.advance(6);
    auto said = blocks::playsOn(w, "GameController/Narration", false);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].clip, "Lines/UserMessages/4_FeedBodo");
    EXPECT_EQ(said[1].clip, "Lines/Numbers/" + std::to_string(n));
    // The gap between the starts of the two lines must equal the clip's own length, so the number
    // neither overlaps the instruction nor lags behind it.
    const double length = w->resources().clip("Lines/UserMessages/4_FeedBodo")->length;
    EXPECT_NEAR(said[1].t - said[0].t, length, 0.02) << "the number follows the instruction";

    for (int i = 1; i <= n; ++i) {
        w.clearEvents();
        ASSERT_TRUE(blocks::dropNext(w));
        w.advance(0.1);
        EXPECT_EQ(blocks::labelText(w, "UI Root/CounterBubble/Counter"), std::to_string(i));
        EXPECT_EQ(blocks::oneShotsOn(w, "GameController/Narration"),
                  std::vector<std::string>{"Lines/Numbers/" + std::to_string(i)})
            << "the count is spoken";
        w.advance(2);
    }
    EXPECT_TRUE(m.gameWin);
    EXPECT_EQ(w.count("call", "op", "WinDance"), 1);

    w.clearEvents();
    // Whether a treat is left depends on the draw, so a failed drop here skips the checks instead
    // of failing the test.
    if (blocks::dropNext(w)) {  // a treat left over: Bodo is full
        w.advance(1);
        EXPECT_EQ(m.score, n);
        EXPECT_EQ(blocks::labelText(w, "UI Root/CounterBubble/Counter"), std::to_string(n));
        EXPECT_EQ(blocks::chimes(w), 0);
        EXPECT_EQ(w.count("call", "op", "WinDance"), 0);
    }
}

TEST(FeedDog, EachBallBouncesOnceTappedAndOnlyThatBall) {
    zb::test::World w;
    ASSERT_TRUE(w.load("FeedDog"));
    const char* colours[] = {"red", "blue", "green", "yellow"};
    for (const char* c : colours)
        EXPECT_FALSE(w.get(std::string("UI Root/Balls/") + c + "Spot/Ball").get<zb::Animator>()->enabled());
    for (int i = 0; i < 4; ++i) {
        const std::string ball = std::string("UI Root/Balls/") + colours[i] + "Spot/Ball";
        w.tap(ball);
        w.advance(0.2);
        // The position is local to the ball's Spot parent, so a y above 0 means the ball has risen
        // from that spot's origin.
        EXPECT_GT(w.get(ball).localPosition().y, 0) << colours[i] << " bounces";
        // Looks only at balls not tapped yet: after red, the blue, green and yellow ones must be
        // still; after yellow none is left to check.
        for (int j = i + 1; j < 4; ++j)
            EXPECT_FALSE(w.get(std::string("UI Root/Balls/") + colours[j] + "Spot/Ball").get<zb::Animator>()->enabled())
                << colours[j] << " waits for its own tap";
    }
    EXPECT_EQ(w.get("GameController").get<FeedDog_Manager>()->score, 0) << "the balls are not food";
}

// The counting games draw their number with both ends included.
struct Draw {
    std::string scene;
    int fewest, most;
};

void PrintTo(const Draw& d, std::ostream* os) { *os << d.scene; }

class CountedDraws : public testing::TestWithParam<Draw> {};

TEST_P(CountedDraws, EveryNumberFromFewestToMostComesUpAndNothingElse) {
    const Draw& d = GetParam();
    std::set<int> seen;
    // Fixed seeds make the test repeatable, and 120 of them leave ample room for up to seven
    // numbers (Torch: 4 to 10) to come up.
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
        zb::test::World::Options o;
        o.seed = seed;
        zb::test::World w(o);
        ASSERT_TRUE(w.load(d.scene));
        zb::Component* m =
            w.get("GameController").componentOfType(d.scene == "Torch" ? "Torch_Manager" : d.scene + "_Manager");
        ASSERT_NE(m, nullptr);
        // The managers are different classes, so the field is read by name through the type
        // description; its value comes as a general number and is cast back to int.
        seen.insert(static_cast<int>(m->type()->field("winningNumber")->get(*m).number));
    }
    std::set<int> all;
    for (int i = d.fewest; i <= d.most; ++i) all.insert(i);
    // Equality checks both ways: a missing end and a number outside the range each fail.
    EXPECT_EQ(seen, all);
}

INSTANTIATE_TEST_SUITE_P(Blocks, CountedDraws,
                         testing::Values(Draw{"FeedBodo", 4, 9}, Draw{"SheepShear", 4, 9}, Draw{"Torch", 4, 10}),
                         [](auto& info) { return info.param.scene; });

}  // namespace
