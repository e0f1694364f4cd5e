// Solvers for the trucks pack's scenes.
#include "tests/support/solver_kit.h"

namespace zb::test {

void addTrucksSolvers(SolverTable& table) {
    (void)table;
}

}  // namespace zb::test
