// Solvers for the fairground pack's scenes.
#include "tests/support/solver_kit.h"

namespace zb::test {

void addFairgroundSolvers(SolverTable& table) {
    (void)table;
}

}  // namespace zb::test
