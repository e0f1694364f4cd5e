// Every arctic game won on its real scene by real drags and taps, as one table of the rules that
// differ between them: which dance is asked for and how long after the winning answer, when the
// last answer is praised, and whether it chimes. The dance is asked for exactly once, also when
// time runs on; the other dance never.
#include <gtest/gtest.h>

#include <functional>

#include "framework/player_farewell.h"
#include "minigames/arctic/fish_manager.h"
#include "minigames/arctic/ice_crystal_manager.h"
#include "minigames/arctic/make_drink_manager.h"
#include "minigames/arctic/marshmellow_manager.h"
#include "minigames/arctic/polar_bear_manager.h"
#include "minigames/arctic/snow_flake_manager.h"
#include "minigames/arctic/thermometer_manager.h"
#include "tests/arctic/arctic_play.h"
#include "tests/support/solvers.h"

namespace {

using namespace arctic;

const std::vector<std::string> kPaints = {"red", "blue", "green", "yellow"};

double playFixIgloo(World& w) {
    double t = 0;
    for (auto& c : kPaints) {
        quiet(w);
        t = drop(w, "UI Root/Board/piece_" + c, "UI Root/Board/place_" + c);
    }
    return t;
}

double playIceCrystal(World& w) {
    double t = 0;
    for (int i = 0; i < 8; ++i) {
        std::string id = w.get("Drag_IceCrystals").get<Drag_IceCrystals>()->id;
        quiet(w);
        t = drop(w, "Drag_IceCrystals[id=" + id + "]", "Surface_Generic[id=" + id + "]");
        w.advance(0.8);
    }
    return t;
}

double playIceTray(World& w) {
    double t = 0;
    for (std::string c : {"darkBlue", "lightBlue", "green", "yellow", "red", "orange"}) {
        quiet(w);
        t = drop(w, "UI Root/Cubes/cube_" + c, "UI Root/Cups/cup_" + c);
        w.advance(0.8);
    }
    return t;
}

double playSnowMachine(World& w) {
    double t = 0;
    for (std::string p : {"base", "main", "antenna", "speaker", "pipe_pointy", "pipe_round"}) {
        quiet(w);
        t = drop(w, "UI Root/Parts/part_" + p, "UI Root/Places/place_" + p);
    }
    return t;
}

double playMakeDrink(World& w) {
    double t = 0;
    for (int i = 0; i < manager<MakeDrink_Manager>(w).requiredIce; ++i) {
        quiet(w);
        t = drop(w, "Drag_iceCube", "UI Root/Glass");
        w.advance(0.6);
    }
    return t;
}

double playMarshmellow(World& w) {
    double t = 0;
    for (int i = 0; i < manager<Marshmellow_Manager>(w).requiredMarshmellows; ++i) {
        quiet(w);
        w.dragTo("UI Root/Marshmallows/marshmallow" + std::to_string(i + 1), {-200.0f + 100 * i, -130, 0});
        t = w->now();
        w.advance(0.8);
    }
    return t;
}

double playSnowFlake(World& w) {
    double t = 0;
    for (int i = 0; i < manager<SnowFlake_Manager>(w).winningNumber; ++i) {
        quiet(w);
        t = tap(w, "DestroySnowFlake");
        w.advance(0.3);
    }
    return t;
}

double playSkate(World& w) {
    double t = 0;
    for (std::string c : {"orange", "red", "green", "violet", "blue", "pink", "yellow", "brown"}) {
        quiet(w);
        w.tap("UI Root/Skates/L_" + c);
        t = tap(w, "UI Root/Skates/R_" + c);
    }
    return t;
}

double paintAll(World& w, const std::vector<std::pair<std::string, std::string>>& targets) {
    double t = 0;
    for (auto& [paint, target] : targets) {
        w.tap("UI Root/Brushes/brush_" + paint);
        quiet(w);
        t = tap(w, target);
        w.advance(0.8);
    }
    return t;
}

double playPaintIgloo(World& w) {
    std::vector<std::pair<std::string, std::string>> t;
    for (auto& c : kPaints) t.push_back({c, "UI Root/Igloos/igloo_" + c});
    return paintAll(w, t);
}

double playLollies(World& w) {
    return paintAll(w, {{"yellow", "UI Root/Lollies/star"},
                        {"blue", "UI Root/Lollies/rocket"},
                        {"red", "UI Root/Lollies/heart"},
                        {"green", "UI Root/Lollies/face"}});
}

double playQuiz(World& w) {
    quiet(w);
    return tap(w, "UI Root/Answers/answer0");
}

double playThermometer(World& w) {
    w.tap("UI Root/Start");
    w.advance(manager<Thermometer_Manager>(w).winningNumber + 2.1);
    return playQuiz(w);
}

struct Game {
    const char* scene;
    std::function<double(World&)> play;  // wins by input; the time of the winning answer
    const char* dance;                   // the one dance asked for
    double danceDelay;                   // after the winning answer
    double praiseDelay;                  // of the last answer's praise; < 0: not praised
    int chimes;                          // on the winning answer
    std::function<int(World&)> praises;  // praise lines to the win (one a right answer, or only the
                                         // winning one's), read once the scene has started
};

std::function<int(World&)> fixed(int n) {
    return [n](World&) { return n; };
}

const Game kGames[] = {
    {"FixIgloo", playFixIgloo, "WinDance", 0.7, 0, 1, fixed(4)},
    {"IceCrystal", playIceCrystal, "WinDanceWren", 0.7, 0.7, 1, fixed(8)},
    {"IceTray", playIceTray, "WinDanceWren", 0.7, 0.7, 0, fixed(6)},
    {"SnowMachine", playSnowMachine, "WinDanceWren", 1.2, 0, 1, fixed(6)},
    {"MakeDrink", playMakeDrink, "WinDance", 0.7, 0.5, 1,
     [](World& w) { return manager<MakeDrink_Manager>(w).requiredIce; }},
    {"Marshmellow", playMarshmellow, "WinDanceWren", 0.7, 0.7, 1,
     [](World& w) { return manager<Marshmellow_Manager>(w).requiredMarshmellows; }},
    {"SnowFlake", playSnowFlake, "WinDance", 1.0, 0.5, 1, fixed(1)},
    {"Skate", playSkate, "WinDance", 0.7, 0, 1, fixed(8)},
    {"PaintIgloo", playPaintIgloo, "WinDanceWren", 0.8, 0.7, 1, fixed(4)},
    {"LolliesFlavour", playLollies, "WinDanceWren", 0.8, 0.7, 1, fixed(4)},
    {"PolarBear", playQuiz, "WinDance", 1.8, 1.0, 1, fixed(1)},
    {"Thermometer", playThermometer, "WinDanceWren", 0.7, 0, 1, fixed(1)},
    {"Fish", playQuiz, "WinDanceWren", 1.0, 0.5, 1, fixed(1)},
};

void PrintTo(const Game& g, std::ostream* os) { *os << g.scene; }

class ArcticWin : public ::testing::TestWithParam<Game> {};

TEST_P(ArcticWin, WonByInputWithItsOwnDanceOnceAfterItsDelay) {
    const Game& g = GetParam();
    World w;
    ASSERT_TRUE(w.load(g.scene));
    w.advance(6);  // the instruction has been heard
    double last = g.play(w);
    w.advanceUntil(last + g.danceDelay + 0.5 + PlayerFarewell::kShown + PlayerFarewell::kFade);
    EXPECT_TRUE(w->findAllTagged("Player").empty()) << "the dance replaced the scene's characters";
    EXPECT_EQ(w.logs(), std::vector<std::string>{}) << "a game played right logs no warning";
    w.advance(5);  // up to the next scene: no second win meanwhile

    std::string other = std::string(g.dance) == "WinDance" ? "WinDanceWren" : "WinDance";
    auto wins = zb::test::callTimes(w, g.dance);
    ASSERT_EQ(wins.size(), 1u) << "the win is asked for once";
    EXPECT_NEAR(wins[0] - last, g.danceDelay, 0.02) << "the dance waits its game's delay after the winning answer";
    EXPECT_TRUE(zb::test::callTimes(w, other).empty()) << "never the other dance";

    auto praises = praiseTimes(w);
    ASSERT_FALSE(praises.empty()) << "the last answer is praised";
    bool praisedOnTime = false;
    for (double t : praises) praisedOnTime |= std::abs(t - last - g.praiseDelay) < 0.02;
    EXPECT_TRUE(praisedOnTime) << "the last answer's praise comes " << g.praiseDelay << " s after it";

    int chimes = 0;
    for (double t : chimeTimes(w)) chimes += t >= last - 0.02 && t <= last + 0.3;
    EXPECT_EQ(chimes, g.chimes) << "the winning answer's chime";
}

// Played as a patient child plays (every line can be heard before the next answer) by the shared
// solver: each praise line of the game's own rule is heard, every right answer's (the winning
// one included) or, popping snowflakes, only the winning one's.
TEST_P(ArcticWin, APatientChildHearsThePraiseOfEveryAnswer) {
    const Game& g = GetParam();
    World w;
    ASSERT_TRUE(w.load(g.scene));
    const int praised = g.praises(w);
    zb::test::actPatiently(w, 1.5);
    ASSERT_TRUE(zb::test::solveScene(w, g.scene));
    zb::test::stopActingPatiently(w);
    w.advance(3);
    EXPECT_EQ(zb::test::praises(w), praised);
}

// The shared solvers (the monkey's "still winnable" check and the pack's play-through) win every
// scene of the pack.
TEST(ArcticSolvers, WinEveryScene) {
    for (auto& g : kGames) {
        SCOPED_TRACE(g.scene);
        World w;
        ASSERT_TRUE(w.load(g.scene));
        EXPECT_TRUE(zb::test::solveScene(w, g.scene));
    }
}

INSTANTIATE_TEST_SUITE_P(Games, ArcticWin, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
