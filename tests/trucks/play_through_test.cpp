// Each trucks-pack game won on its real scene file by real drags and taps, on both levels:
// the target reached, one win request after the game's delay from the answer that reached it,
// none before, none again for answers after it, and the players gone for the dance.
#include <gtest/gtest.h>

#include "framework/player_farewell.h"
#include "tests/trucks/trucks_games.h"

namespace {

using trucks::Game;

struct Case {
    Game game;
    bool levelNormal;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.game.scene << (c.levelNormal ? " normal" : " easy"); }

std::vector<Case> cases() {
    std::vector<Case> out;
    for (auto& g : trucks::all())
        for (bool normal : {true, false}) out.push_back({g, normal});
    return out;
}

class PlayThrough : public testing::TestWithParam<Case> {};

TEST_P(PlayThrough, TheTargetWinsOnceAfterTheGamesDelay) {
    const Game& g = GetParam().game;
    const bool normal = GetParam().levelNormal;
    auto w = trucks::open(g.scene, normal);
    const int target = trucks::target(*w, g, normal);
    ASSERT_GT(target, 0);
    ASSERT_EQ(w->logs(), std::vector<std::string>{});

    for (int i = 0; i < target; ++i) {
        EXPECT_EQ(w->count("call", "op", "WinDance"), 0) << "no win before answer " << i + 1;
        ASSERT_TRUE(trucks::answer(*w, g)) << "answer " << i + 1 << " of " << target << " is playable";
        w->advance(i + 1 < target ? 1.0 : 0.0);
    }
    w->advance(g.winDelay + 0.5);

    auto chimes = trucks::chimeTimes(*w);
    auto wins = trucks::callTimes(*w, "WinDance");
    ASSERT_EQ(static_cast<int>(chimes.size()), target) << "one chime per correct answer";
    ASSERT_EQ(wins.size(), 1u) << "the win is asked for once";
    EXPECT_NEAR(wins[0] - chimes.back(), g.winDelay, 0.02) << "the win comes after the game's delay";
    w->advance(PlayerFarewell::kShown + PlayerFarewell::kFade + 0.1);
    EXPECT_TRUE(w->engine().findAllTagged("Player").empty()) << "the dance replaced the players, after their farewell";

    // An answer still left after the win changes nothing about it.
    if (trucks::answer(*w, g)) w->advance(g.winDelay + 0.5);
    EXPECT_EQ(w->count("call", "op", "WinDance"), 1) << "answers past the target never ask for the win again";
    EXPECT_EQ(w->logs(), std::vector<std::string>{});
}

// Played as a patient child plays (each line can be heard before the next answer): one praise an
// answer below the target, and one for the winning answer where the game praises it too.
TEST_P(PlayThrough, APatientChildHearsThePraiseOfEveryAnswer) {
    const Game& g = GetParam().game;
    const bool normal = GetParam().levelNormal;
    auto w = trucks::open(g.scene, normal);
    const int target = trucks::target(*w, g, normal);
    zb::test::actPatiently(*w, 1.5);
    for (int i = 0; i < target; ++i) ASSERT_TRUE(trucks::answer(*w, g)) << "answer " << i + 1 << " is playable";
    zb::test::stopActingPatiently(*w);
    w->advance(g.winDelay + 3);
    EXPECT_EQ(zb::test::praises(*w), target - 1 + (g.praiseOnWin ? 1 : 0))
        << g.scene << ": one praise an answer"
        << (g.praiseOnWin ? ", the winning one included" : ", none for the winning one");
}

INSTANTIATE_TEST_SUITE_P(Trucks, PlayThrough, testing::ValuesIn(cases()), [](const testing::TestParamInfo<Case>& i) {
    return i.param.game.scene + (i.param.levelNormal ? "_normal" : "_easy");
});

// The shared solver (the monkey's "still winnable" check and the whole-pack play-through) wins
// every scene of the pack.
TEST(TrucksSolvers, WinEveryScene) {
    for (auto& g : trucks::all()) {
        SCOPED_TRACE(g.scene);
        auto w = trucks::open(g.scene);
        EXPECT_TRUE(zb::test::solveScene(*w, g.scene));
    }
}

}  // namespace
