// Solvers for the rescue pack's scenes.
#include "tests/support/solver_kit.h"

namespace zb::test {

void addRescueSolvers(SolverTable& table) {
    (void)table;
}

}  // namespace zb::test
