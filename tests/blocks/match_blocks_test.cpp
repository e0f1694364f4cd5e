// Block pairs on the real scene: the first block wobbles and can not be tapped again; an equal
// second bursts both into fireworks where they were tapped, with the chime and no praise; a
// different second is a try-again and both settle back, tappable. The eighth pair wins at once.
#include <gtest/gtest.h>

#include <map>

#include "minigames/blocks/match_block_block.h"
#include "minigames/blocks/match_blocks_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/tweens.h"
#include "tests/blocks/blocks_games.h"

namespace {

// Block paths by colour, two each.
std::map<std::string, std::vector<std::string>> blocksByColour(zb::test::World& w) {
    std::map<std::string, std::vector<std::string>> out;
    w.engine().forEachObject([&](zb::Object& o) {
        if (auto* b = o.get<MatchBlock_Block>(); b && o.isActiveInTree()) out[b->id].push_back(o.path());
    });
    return out;
}

zb::Vec3 spawnPos(const zb::TraceEvent& e) {
    auto* p = e.field("pos");
    return {static_cast<float>(p->items[0].number), static_cast<float>(p->items[1].number), 0};
}

TEST(MatchBlocks, EqualBlocksBurstWhereTheyWereTappedAndTheEighthPairWinsAtOnce) {
    zb::test::World w;
    ASSERT_TRUE(w.load("MatchBlocks"));
    auto pairs = blocksByColour(w);
    ASSERT_EQ(pairs.size(), 8u);
    int n = 0;
    double lastTap = 0;
    for (auto& [colour, two] : pairs) {
        ASSERT_EQ(two.size(), 2u) << colour;
        blocks::waitForQuietVoice(w);
        w.clearEvents();
        const zb::Vec3 at1 = w.get(two[0]).worldPosition(), at2 = w.get(two[1]).worldPosition();
        w.tap(two[0]);
        zb::Object& first = w.get(two[0]);
        EXPECT_TRUE(first.get<zb::RotationTween>()->enabled()) << "the first block wobbles";
        EXPECT_FALSE(first.get<zb::Button>()->enabled());
        w.tap(two[1]);
        lastTap = w->now();
        w.advance(0.2);
        ++n;
        EXPECT_FALSE(w.find(two[0]) || w.find(two[1])) << "a pair goes";
        std::vector<zb::Vec3> bursts;
        for (auto& e : w.events)
            if (e.ev == "spawn" && e.str("template") == "Prefabs/Fireworks") bursts.push_back(spawnPos(e));
        ASSERT_EQ(bursts.size(), 2u) << "two bursts for pair " << n;
        EXPECT_NEAR(bursts[0].x, at1.x, 2);
        EXPECT_NEAR(bursts[0].y, at1.y, 2);
        EXPECT_NEAR(bursts[1].x, at2.x, 2);
        EXPECT_NEAR(bursts[1].y, at2.y, 2);
        EXPECT_EQ(blocks::chimes(w), 1);
        w.advance(1.5);
        EXPECT_EQ(blocks::praises(w), 0) << "pairs get no praise line";
        if (n < 8) {
            EXPECT_EQ(w.count("call", "op", "WinDance"), 0);
        }
    }
    auto wins = blocks::callTimes(w, "WinDance");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_NEAR(wins[0], lastTap, 0.02) << "the eighth pair wins at once";
}

TEST(MatchBlocks, TwoDifferentBlocksAreATryAgainAndBothSettleBack) {
    zb::test::World w;
    ASSERT_TRUE(w.load("MatchBlocks"));
    auto pairs = blocksByColour(w);
    const std::string a = pairs["red"][0], b = pairs["blue"][0];
    w.advance(4);
    blocks::waitForQuietVoice(w);
    w.clearEvents();
    w.tap(a);
    w.advance(0.3);  // the first block wobbles a while
    ASSERT_NE(w.get(a).localRotation().z, 0.0f);
    w.tap(b);
    w.advance(0.3);
    EXPECT_EQ(blocks::appLines(w, "Lines/TryAgain/"), 1);
    auto& m = *w.get("GameController").get<MatchBlocks_Manager>();
    EXPECT_EQ(m.selectedBlocks, 0);
    EXPECT_EQ(m.score, 0);
    for (const auto& path : {a, b}) {
        zb::Object& o = w.get(path);
        EXPECT_EQ(o.localRotation(), (zb::Vec3{0, 0, 0})) << path;
        EXPECT_FALSE(o.get<zb::RotationTween>()->enabled()) << path;
        EXPECT_TRUE(o.get<zb::Button>()->enabled()) << path;
    }
    // Both can be chosen again: the red one pairs with its twin.
    w.tap(a);
    w.tap(pairs["red"][1]);
    w.advance(0.2);
    EXPECT_EQ(m.score, 1);
}

}  // namespace
