// The characters (tagged "Player") at the win of every scene that has them, played to its win
// by real input: each stays as the child left it for a second after the win is asked for,
// untouched, and is gone within the next second; the win's own timing stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/ui/visual.h"
#include "shell/my_app_singleton.h"
#include "framework/player_farewell.h"
#include "tests/support/files.h"
#include "tests/support/solvers.h"
#include "tests/support/world.h"

namespace {

using zb::test::World;

// Every scene file that tags a character "Player" and that a solver can win.
std::vector<std::string> scenesWithPlayers() {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::recursive_directory_iterator(zb::test::contentSource() + "/scenes")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string scene = e.path().stem().string();
        if (ss.str().find("\"tag\": \"Player\"") != std::string::npos && zb::test::solvable(scene)) out.push_back(scene);
    }
    std::sort(out.begin(), out.end());
    return out;
}

struct Seen {
    std::string path;
    zb::Weak<zb::Object> player;
    std::vector<std::pair<zb::Weak<zb::Visual>, float>> alphas;  // at the win
    double changedAt = -1;  // first time a visual's alpha differed from the one at the win
    double goneAt = -1;
};

// From the frame the win is asked for: the characters then shown, and when each changed and went.
zb::Routine watchPlayers(World* w, double* winAt, std::vector<Seen>* seen) {
    while (!zb::test::winRequested(*w)) co_await zb::waitFrame();
    *winAt = (*w)->now();
    for (zb::Object* p : (*w)->findAllTagged("Player")) {
        if (!p->isActiveInTree()) continue;
        Seen s{p->path(), p, {}};
        for (auto* v : p->getAll<zb::Visual>()) s.alphas.emplace_back(v, v->alpha());
        seen->push_back(std::move(s));
    }
    while ((*w)->now() < *winAt + 2.5) {
        for (auto& s : *seen) {
            if (s.goneAt < 0 && !s.player) s.goneAt = (*w)->now();
            for (auto& [v, a] : s.alphas)
                if (s.changedAt < 0 && v && v->alpha() != a) s.changedAt = (*w)->now();
        }
        co_await zb::waitFrame();
    }
}

class PlayerFarewellAtTheWin : public testing::TestWithParam<std::string> {};

TEST_P(PlayerFarewellAtTheWin, EachCharacterStaysASecondThenLeavesWithinTheNext) {
    const std::string scene = GetParam();
    World w;
    ASSERT_TRUE(w.load(scene));
    double winAt = -1;
    std::vector<Seen> seen;
    MyAppSingleton::Instance()->startRoutine(watchPlayers(&w, &winAt, &seen));
    w.clearEvents();
    ASSERT_TRUE(zb::test::solveScene(w, scene) || zb::test::gameEnded(w));
    if (!zb::test::winRequested(w)) GTEST_SKIP() << scene << " ends without a dance: its characters stay";
    w.advance(3);
    ASSERT_GE(winAt, 0);
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.path);
        ASSERT_GE(s.goneAt, 0) << "removed at the win";
        EXPECT_GE(s.goneAt - winAt, PlayerFarewell::kShown) << "seen as the child left it for a second";
        if (s.changedAt >= 0) {
            EXPECT_GE(s.changedAt - winAt, PlayerFarewell::kShown - World::kStep) << "unchanged first";
        }
        EXPECT_LE(s.goneAt - winAt, PlayerFarewell::kShown + PlayerFarewell::kFade + 2 * World::kStep)
            << "gone within the next second";
    }
    double completed = -1;
    for (auto& e : w.eventsOf("call"))
        if (e.str("op") == "UserCompletedAMiniGame" && completed < 0) completed = e.t;
    EXPECT_NEAR(completed - winAt, 2.8, 2 * World::kStep) << "the win keeps its timing";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, PlayerFarewellAtTheWin, testing::ValuesIn(scenesWithPlayers()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
