// Solving helpers: play a mini-game scene to its win like a child who knows the answers, with
// real taps and drags. The whole-cycle test, the monkey's "still winnable" check and the
// benchmarks use them.
#pragma once
#include <string>
#include <vector>

#include "tests/support/world.h"

namespace zb::test {

// Plays the loaded scene until the app object is asked for the win dance; false when no
// solver knows the scene or the win did not come.
bool solveScene(World& w, const std::string& scene);
// Whether a solver knows the scene.
bool solvable(const std::string& scene);
// Every scene of the order a solver knows, the drag demo left out: the games a child plays.
std::vector<std::string> solvableGameScenes();
// True once WinDance or WinDanceWren has been called since the last clearEvents().
bool winRequested(const World& w);
// The same, or a game that ends without a dance has handed over (UserCompletedAMiniGame).
bool gameEnded(const World& w);

}  // namespace zb::test
