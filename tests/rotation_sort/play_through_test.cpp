// Each drag-to-sort game won by real drags on its real scene file: one win dance, after the
// game's delay, and none before the last correct drop.
#include <gtest/gtest.h>

#include "framework/player_farewell.h"
#include "tests/rotation_sort/sort_games.h"

namespace {

using sortgames::Game;

class PlayThrough : public testing::TestWithParam<Game> {};

TEST_P(PlayThrough, WinsByDragsWithOneWinDanceAfterTheDelay) {
    const Game& g = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(g.scene));
    ASSERT_GE(static_cast<int>(g.win.size()), g.target);
    ASSERT_EQ(w.logs(), std::vector<std::string>{});

    for (size_t i = 0; i < g.win.size(); ++i) {
        if (i + 1 == g.win.size()) w.advance(3);  // nothing asked for the win before the last drop
        EXPECT_EQ(w.count("call", "op", "WinDance"), 0) << "before drop " << i + 1;
        w.drag(g.win[i].item, g.win[i].surface);
        w.advance(0.1);
        EXPECT_EQ(sortgames::manager(w).score, static_cast<int>(i) + 1) << g.win[i].item;
    }
    w.advance(g.winDelay + 2);

    auto matches = sortgames::callTimes(w, "CorrectMatch");
    auto wins = sortgames::callTimes(w, "WinDance");
    ASSERT_EQ(static_cast<int>(matches.size()), g.target);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_GE(wins[0] - matches.back(), g.winDelay - 1e-6);
    EXPECT_LE(wins[0] - matches.back(), g.winDelay + zb::test::World::kStep + 1e-6);
    // The dance replaced the players, after their farewell.
    w.advance(PlayerFarewell::kShown + PlayerFarewell::kFade + 0.1);
    EXPECT_EQ(w->findAllTagged("Player").size(), 0u);
    EXPECT_EQ(w.logs(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(SortGames, PlayThrough, testing::ValuesIn(sortgames::all()), sortgames::name);

}  // namespace
