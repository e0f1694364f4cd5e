#include "tests/support/solvers.h"

#include <algorithm>
#include <functional>
#include <map>

#include "framework/custom_drag.h"
#include "framework/surface_generic.h"
#include "minigames/rotation/match_book_book.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"
#include "platform/ui/collider.h"

namespace zb::test {

bool winRequested(const World& w) {
    for (auto& e : w.events)
        if (e.ev == "call" && (e.str("op") == "WinDance" || e.str("op") == "WinDanceWren")) return true;
    return false;
}

namespace {

// Drops every free item on an open surface with its id, one at a time, until the win.
bool solveDrops(World& w) {
    for (int guard = 0; guard < 60 && !winRequested(w); ++guard) {
        Custom_Drag* item = nullptr;
        Object* surface = nullptr;
        w.engine().forEachObject([&](Object& o) {
            if (item || !o.isActiveInTree()) return;
            auto* d = o.get<Custom_Drag>();
            if (!d || !d->enabled()) return;
            w.engine().forEachObject([&](Object& s) {
                if (surface || !s.isActiveInTree() || &s == &o) return;
                auto* sg = s.get<Surface_Generic>();
                auto* col = s.get<Collider>();
                if (sg && sg->id == d->id && (!col || col->enabled())) surface = &s;
            });
            if (surface) item = d;
            else surface = nullptr;
        });
        if (!item) break;
        InputDriver(w.engine(), World::kStep).drag(tapPoint(*item->object()), tapPoint(*surface));
        w.advance(0.3);
    }
    w.advance(2);
    return winRequested(w);
}

// Taps the letter books two of a colour at a time until the win.
bool solveBooks(World& w) {
    for (int guard = 0; guard < 20 && !winRequested(w); ++guard) {
        std::map<std::string, std::vector<Object*>> byColour;
        w.engine().forEachObject([&](Object& o) {
            if (auto* b = o.get<MatchBook_Book>(); b && o.isActiveInTree()) byColour[b->id].push_back(&o);
        });
        auto pair = std::find_if(byColour.begin(), byColour.end(), [](auto& kv) { return kv.second.size() >= 2; });
        if (pair == byColour.end()) break;
        InputDriver(w.engine(), World::kStep).tap(tapPoint(*pair->second[0]));
        InputDriver(w.engine(), World::kStep).tap(tapPoint(*pair->second[1]));
        w.advance(0.3);
    }
    w.advance(2);
    return winRequested(w);
}

using Solver = std::function<bool(World&)>;

std::map<std::string, Solver>& solvers() {
    static std::map<std::string, Solver> s = {
        {"AnimalBoxes", solveDrops}, {"AnimalOutlines", solveDrops}, {"CrayonBox", solveDrops},
        {"JuiceBox", solveDrops},    {"ShapeCards", solveDrops},     {"ToyBoxes", solveDrops},
        {"ToyChests", solveDrops},   {"DragDemo", solveDrops},
        {"AlphabetBooks", solveBooks}, {"NumberBooks", solveDrops}, {"ToyWords", solveDrops},
        {"ToyWords_2", solveDrops},    {"FireEngineBuild", solveDrops},
    };
    return s;
}

}  // namespace

bool solveScene(World& w, const std::string& scene) {
    auto it = solvers().find(scene);
    if (it == solvers().end()) return false;
    return it->second(w);
}

}  // namespace zb::test
