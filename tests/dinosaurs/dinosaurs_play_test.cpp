// Every dinosaur scene played to its win through real taps and drags: the win is asked for
// exactly once, after the game's own delay from the winning answer, once the score reaches the
// game's target; below the target the praise comes after the game's praise delay.
#include <gtest/gtest.h>

#include "minigames/dinosaurs/dino_scoring.h"
#include "minigames/dinosaurs/tap_count_game.h"
#include "tests/dinosaurs/dino_trace.h"
#include "tests/support/solvers.h"

namespace {

struct Case {
    const char* scene;
    int target;          // correct answers to the win; 0 = the number the scene asks for
    double praiseDelay;  // seconds from a correct answer below the target to its praise
    double winDelay;     // seconds from the winning answer to the win dance
};

// The rules that differ between the fourteen games.
const Case kCases[] = {
    {"AlphaEgg", 8, 0, 0.35},
    {"Baby", 5, 0, 0.6},
    {"CleanDino", 0, 0.5, 0},
    {"Club", 5, 0, 0.5},
    {"DinoFood", 6, 0, 0.7},
    {"DinoShapes", 5, 0, 0.8},
    {"FlyingDinoAlpha", 3, 0.5, 1.0},
    {"FootPrint", 4, 0.5, 0.4},
    {"FossilOutline_Trex", 4, 0, 1.0},
    {"FossilOutlines", 4, 0, 1.0},
    {"Nest", 10, 0, 0.8},
    {"TapEgg", 0, 0.5, 0},
    {"VolcanoAlpha", 3, 0.5, 0.35},
    {"Waterbucket", 5, 0, 0.5},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene; }

class DinosaurScenes : public ::testing::TestWithParam<Case> {};

TEST_P(DinosaurScenes, WonByRealInputOnceAfterTheGamesDelay) {
    const Case& c = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(c.scene));
    int target = c.target;
    if (target == 0) target = dino::manager<TapCountGame>(w).winningNumber;

    ASSERT_TRUE(zb::test::solveScene(w, c.scene)) << c.scene << ": the solver did not win";
    w.advance(1.5);  // further correct-looking time must not ask again

    auto wins = zb::test::callTimes(w, "WinDance");
    ASSERT_EQ(wins.size(), 1u) << "the win is asked for exactly once";
    auto chimes = dino::chimeTimes(w);
    ASSERT_GE(chimes.size(), static_cast<size_t>(target));
    std::vector<double> beforeWin;
    for (double t : chimes)
        if (t <= wins[0] + 1e-9) beforeWin.push_back(t);
    EXPECT_EQ(beforeWin.size(), static_cast<size_t>(target)) << "the win comes with the target's answer";
    EXPECT_NEAR(wins[0] - beforeWin.back(), c.winDelay, 0.02) << "the win delay after the winning answer";

    auto praise = dino::appLineTimes(w, "Lines/Congrats/");
    ASSERT_FALSE(praise.empty()) << "answers below the target are praised";
    EXPECT_NEAR(praise.front() - beforeWin.front(), c.praiseDelay, 0.02) << "the praise delay";
}

// Played as a patient child plays (each praise can be heard before the next answer), every
// answer below the target is praised once and the winning one is not.
TEST_P(DinosaurScenes, APatientChildHearsOnePraiseForEveryAnswerBelowTheTarget) {
    const Case& c = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(c.scene));
    int target = c.target;
    if (target == 0) target = dino::manager<TapCountGame>(w).winningNumber;
    zb::test::actPatiently(w, 1.5);
    ASSERT_TRUE(zb::test::solveScene(w, c.scene)) << c.scene << ": the solver did not win";
    zb::test::stopActingPatiently(w);
    w.advance(3);
    EXPECT_EQ(zb::test::praises(w), target - 1) << c.scene << ": one praise an answer, none for the winning one";
}

INSTANTIATE_TEST_SUITE_P(Pack, DinosaurScenes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
