// Solvers for the arctic pack's scenes.
#include "tests/support/solver_kit.h"

namespace zb::test {

void addArcticSolvers(SolverTable& table) {
    (void)table;
}

}  // namespace zb::test
