// The rules in which the nine games differ, one table (trucks_games.h): whether the winning
// answer is praised, how long after an answer its praise comes, the manager's own sound on
// every answer, what every answer speaks on the narration, and which games say a colour only
// when there is a line for it.
#include <gtest/gtest.h>

#include "tests/trucks/trucks_games.h"

namespace {

using trucks::Game;

class TrucksRules : public testing::TestWithParam<Game> {};

// Plays to the target with time between answers for every praise line to be heard.
struct Played {
    std::vector<std::string> named;  // what each answer named
    int target = 0;
};

Played playSlowly(zb::test::World& w, const Game& g) {
    Played p;
    p.target = trucks::target(w, g, true);
    w.advance(6);  // the scene's own instruction is over
    for (int i = 0; i < p.target; ++i) {
        auto named = trucks::answer(w, g);
        if (!named) break;
        p.named.push_back(*named);
        w.advance(3);
        w.waitVoiceQuiet();  // what the answer says, then its praise
    }
    return p;
}

TEST_P(TrucksRules, PraiseForEveryAnswerBelowTheTargetAndForTheWinningOneOnlyWhereGiven) {
    const Game& g = GetParam();
    auto w = trucks::open(g.scene);
    w->clearEvents();
    Played p = playSlowly(*w, g);
    ASSERT_EQ(static_cast<int>(p.named.size()), p.target);

    auto praises = trucks::praiseTimes(*w);
    auto chimes = trucks::chimeTimes(*w);
    ASSERT_EQ(static_cast<int>(chimes.size()), p.target);
    EXPECT_EQ(static_cast<int>(praises.size()), p.target - 1 + (g.praiseOnWin ? 1 : 0))
        << (g.praiseOnWin ? "the winning answer is praised too" : "the winning answer is not praised");
    ASSERT_FALSE(praises.empty());
    EXPECT_NEAR(praises[0] - chimes[0], g.praiseDelay, 0.02) << "the praise follows the answer after the game's delay";
}

TEST_P(TrucksRules, EveryAnswerPlaysTheOwnSoundAndSpeaksWhatItNames) {
    const Game& g = GetParam();
    auto w = trucks::open(g.scene);
    w->advance(6);
    w->clearEvents();
    auto named = trucks::answer(*w, g);
    ASSERT_TRUE(named);
    w->advance(0.5);

    auto own = trucks::playsOn(*w, trucks::kSoundFx, false);
    EXPECT_EQ(static_cast<int>(own.size()), g.ownSoundsPerAnswer);
    for (auto& s : own) EXPECT_EQ(s.clip, g.ownSound);

    std::vector<std::string> expected(static_cast<size_t>(g.wordsPerAnswer), g.wordFolder + *named);
    EXPECT_EQ(trucks::oneShotsOn(*w, trucks::kNarration), expected);
    for (auto& line : expected) EXPECT_TRUE(w->engine().resources().hasClip(line)) << line;
}

INSTANTIATE_TEST_SUITE_P(Trucks, TrucksRules, testing::ValuesIn(trucks::all()), trucks::name);

// Barrels, garages and the trucks to load say a colour only when there is a line for it; the
// paint game says whatever it is given.
TEST(TrucksRules, ColourWordsWithoutALineAreSkippedOnlyWhereTheGameChecks) {
    const std::pair<const char*, bool> games[] = {
        {"Barrel", true}, {"Garages", true}, {"MatchTrucks", true}, {"PaintTrucks", false}};
    for (auto [scene, checks] : games) {
        SCOPED_TRACE(scene);
        auto w = trucks::open(scene);
        w->clearEvents();
        w->get("GameController").deliver("AudioWhenDragged", zb::Arg(std::string("teal")));
        w->get("GameController").deliver("AudioWhenDragged", zb::Arg(std::string("red")));
        std::vector<std::string> expected;
        if (!checks) expected.push_back("Lines/Colors/teal");
        expected.push_back("Lines/Colors/red");
        EXPECT_EQ(trucks::oneShotsOn(*w, trucks::kNarration), expected);
    }
}

}  // namespace
