// Solvers for the doctor pack's scenes.
#include "tests/support/solver_kit.h"

namespace zb::test {

void addDoctorSolvers(SolverTable& table) {
    (void)table;
}

}  // namespace zb::test
