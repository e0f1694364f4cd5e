// What the per-pack solver files share: the solver type, the common ways of winning, and one
// registration function a pack. Each pack keeps its solvers in tests/support/solvers_<pack>.cpp.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "tests/support/world.h"

namespace zb::test {

// Plays the loaded scene to its win; true once the win was requested.
using Solver = std::function<bool(World&)>;
using SolverTable = std::map<std::string, Solver>;

// Drops every free drag item on an open surface with its id, one at a time (the kit's dropNext),
// until the win (asked for within 2 s of the last drop).
bool solveDrops(World& w);
// The text of the label at a path, or "" when there is none.
std::string labelText(World& w, const std::string& path);

// Each pack adds its scenes' solvers.
void addTrucksSolvers(SolverTable& table);
void addRescueSolvers(SolverTable& table);
void addBlocksSolvers(SolverTable& table);
void addFairgroundSolvers(SolverTable& table);
void addDinosaursSolvers(SolverTable& table);
void addDoctorSolvers(SolverTable& table);
void addArcticSolvers(SolverTable& table);

}  // namespace zb::test
