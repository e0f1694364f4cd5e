// Solvers for the trucks pack's scenes.
#include "tests/support/solver_kit.h"
#include "tests/support/solvers.h"

#include <cctype>
#include <map>
#include <vector>

#include "minigames/trucks/alphabet_flags_manager.h"
#include "minigames/trucks/alphabet_flags_tapped.h"
#include "minigames/trucks/clean_kids_tapped.h"
#include "platform/ui/button.h"

namespace zb::test {

namespace {

// Loads the crate of the letter on the truck's sign until the three ticks are lit.
bool solveAlphaTrucks(World& w) {
    for (int i = 0; i < 10 && !winRequested(w); ++i) {
        std::string letter = labelText(w, "UI Root/Truck/Letter");
        if (letter.empty()) break;
        for (char& c : letter) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!w.find("Custom_Drag[id=" + letter + "]")) break;
        w.drag("Custom_Drag[id=" + letter + "]", "UI Root/Truck");
        w.advance(1);
    }
    w.advance(1);
    return winRequested(w);
}

// Taps the flags two of a letter at a time until the win; a flag a storm left chosen gets its
// partner first.
bool solveFlags(World& w) {
    auto* m = w.get("GameController").get<AlphabetFlags_Manager>();
    if (m->selectedBlocks == 1) {
        Object* partner = nullptr;
        w.engine().forEachObject([&](Object& o) {
            auto* f = o.get<AlphabetFlags_Tapped>();
            auto* b = o.get<Button>();
            if (!partner && f && f->id == m->id1 && o.isActiveInTree() && b && b->enabled()) partner = &o;
        });
        if (partner) {
            w.tap(partner->path());
            w.advance(0.5);
        }
    }
    for (int guard = 0; guard < 20 && !winRequested(w); ++guard) {
        std::map<std::string, std::vector<Object*>> byLetter;
        w.engine().forEachObject([&](Object& o) {
            auto* f = o.get<AlphabetFlags_Tapped>();
            auto* b = o.get<Button>();
            if (f && o.isActiveInTree() && b && b->enabled()) byLetter[f->id].push_back(&o);
        });
        Object* first = nullptr;
        Object* second = nullptr;
        for (auto& [letter, flags] : byLetter)
            if (flags.size() >= 2) {
                first = flags[0];
                second = flags[1];
                break;
            }
        if (!first) break;
        const std::string a = first->path(), b = second->path();
        w.tap(a);
        w.tap(b);
        w.advance(0.5);
    }
    w.advance(1);
    return winRequested(w);
}

// Washes muddy kids one after another until the number asked for is reached.
bool solveCleanKids(World& w) {
    for (int guard = 0; guard < 12 && !winRequested(w); ++guard) {
        std::string next;
        w.engine().forEachObject([&](Object& o) {
            auto* b = o.get<Button>();
            if (next.empty() && o.get<CleanKids_Tapped>() && o.isActiveInTree() && b && b->enabled()) next = o.path();
        });
        if (next.empty()) break;
        w.tap(next);
        w.advance(0.6);
    }
    w.advance(0.5);
    return winRequested(w);
}

}  // namespace

void addTrucksSolvers(SolverTable& table) {
    table["AlphaTrucks"] = solveAlphaTrucks;
    for (const char* scene : {"Barrel", "FeedKids", "Garages", "MatchTrucks", "PaintTrucks", "ShipShapes"})
        table[scene] = solveDrops;
    table["AlphabetFlags"] = solveFlags;
    table["CleanKids"] = solveCleanKids;
}

}  // namespace zb::test
