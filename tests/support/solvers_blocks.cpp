// Solvers for the blocks pack's scenes.
#include "tests/support/solver_kit.h"

namespace zb::test {

void addBlocksSolvers(SolverTable& table) {
    (void)table;
}

}  // namespace zb::test
