// Solvers for the rescue pack's scenes: the drop games by their ids, the fire pole by counting
// the flashes, the car fires by waiting for the last car to drive off, the painting game by picking each dinosaur's paint before tapping it.
#include "tests/support/solver_kit.h"
#include "tests/support/solvers.h"

#include <cctype>

#include "minigames/rescue/paint_dino_tapped.h"
#include "platform/ui/button.h"

namespace zb::test {

namespace {

// Presses start if nothing is flashing, waits for the answers, then taps the right one.
bool solveFirePole(World& w) {
    for (int guard = 0; guard < 40 && !winRequested(w); ++guard) {
        Object* right = w.find("UI Root/Answers/Answer0");
        auto* button = right ? right->get<Button>() : nullptr;
        if (right && right->isActiveInTree() && button && button->enabled()) {
            w.tap("UI Root/Answers/Answer0");
        } else if (Object* start = w.find("UI Root/Start"); start && start->isActiveInTree()) {
            w.tap("UI Root/Start");
        }
        w.advance(1);
    }
    w.advance(2);
    return winRequested(w);
}

// Picks the paint each unpainted dinosaur wants, then taps it.
bool solvePaintDino(World& w) {
    std::vector<std::pair<std::string, std::string>> todo;  // path, colour
    w.engine().forEachObject([&](Object& o) {
        auto* d = o.get<PaintDino_Tapped>();
        auto* b = o.get<Button>();
        if (d && b && b->enabled() && o.isActiveInTree()) todo.emplace_back(o.path(), d->id);
    });
    for (auto& [path, colour] : todo) {
        if (winRequested(w)) break;
        std::string pot = colour;
        pot[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(pot[0])));
        w.tap("UI Root/Pots/" + pot + "Brush");
        w.tap(path);
        w.advance(0.6);
    }
    w.advance(8);
    return winRequested(w);
}

// The car fires win three seconds after the last drop: longer than the drop solver waits.
bool solveCarFire(World& w) {
    solveDrops(w);
    w.advance(2);
    return winRequested(w);
}

}  // namespace

void addRescueSolvers(SolverTable& table) {
    for (const char* scene : {"BloodPressure", "Cages", "FireTruckShape", "FiremenHelmet", "FixHouse2", "HospitalDino",
                              "Mugshot", "SickDino", "ToolsMatch", "ToyWord_Patrol"})
        table[scene] = solveDrops;
    table["CarFire"] = solveCarFire;
    table["FirePole"] = solveFirePole;
    table["PaintDino"] = solvePaintDino;
}

}  // namespace zb::test
