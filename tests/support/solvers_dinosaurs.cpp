// Solvers for the dinosaurs pack's scenes.
#include "tests/support/solver_kit.h"

namespace zb::test {

void addDinosaursSolvers(SolverTable& table) {
    (void)table;
}

}  // namespace zb::test
