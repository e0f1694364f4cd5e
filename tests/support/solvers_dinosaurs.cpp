// Solvers for the dinosaurs pack's scenes.
#include <algorithm>
#include <cctype>
#include <string>
#include <map>
#include <vector>

#include "minigames/dinosaurs/alpha_egg_manager.h"
#include "minigames/dinosaurs/alpha_egg_tapped.h"
#include "minigames/dinosaurs/flying_dino_alpha_manager.h"
#include "minigames/dinosaurs/foot_print_manager.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"
#include "platform/ui/button.h"
#include "tests/support/solver_kit.h"
#include "tests/support/solvers.h"

namespace zb::test {

namespace {

// Taps an object if it is still there (handles, not pointers: a tap runs frames).
void tapObject(World& w, const Weak<Object>& o) {
    // A handle whose object has gone gives null and an object switched off is passed over, so a
    // stale handle costs no tap.
    if (Object* obj = o.get(); obj && obj->isActiveInTree()) InputDriver(w.engine(), World::kStep).tap(tapPoint(*obj));
}

// An object with no Button counts as off. The tap games below take a button that is on as a
// picture still to be tapped.
bool buttonOn(Object& o) {
    auto* b = o.get<Button>();
    return o.isActiveInTree() && b && b->enabled();
}

// Taps eggs two of a letter at a time, finishing a try that is already open first.
bool solveAlphaEggs(World& w) {
    auto* m = w.get("GameController").get<AlphaEgg_Manager>();
    for (int guard = 0; guard < 20 && !winRequested(w); ++guard) {
        // Grouped afresh each round, because the taps of the last round change which eggs still
        // have their button on.
        std::map<std::string, std::vector<Weak<Object>>> byLetter;
        w.engine().forEachObject([&](Object& o) {
            if (auto* egg = o.get<AlphaEgg_Tapped>(); egg && buttonOn(o)) byLetter[egg->id].emplace_back(&o);
        });
        // One egg is already open, so only an egg of its letter may follow. The search lists eggs
        // whose button is on, which counts on the open egg's own button being off.
        if (m->selectedBlocks == 1) {
            // Indexing adds an empty list for a letter with no eggs left, so the next test covers
            // that case too.
            auto& open = byLetter[m->id1];
            if (open.empty()) break;
            tapObject(w, open.front());
        } else {
            // The map is sorted by letter: with one "a", two "b" and two "c" left, the "b" pair is
            // taken.
            auto pair = std::find_if(byLetter.begin(), byLetter.end(), [](auto& kv) { return kv.second.size() >= 2; });
            if (pair == byLetter.end()) break;
            tapObject(w, pair->second[0]);
            tapObject(w, pair->second[1]);
        }
        w.advance(0.3);
    }
    w.advance(1);
    return winRequested(w);
}

// Taps the flying dinosaur whose letter is on the sign.
bool solveFlyingLetters(World& w) {
    auto* m = w.get("GameController").get<FlyingDinoAlpha_Manager>();
    // Reaching the target score also ends the loop, as the win may be requested only later, during
    // the wait below.
    for (int guard = 0; guard < 6 && !winRequested(w) && m->score < m->rules().target; ++guard) {
        // The sign is read again each round. A letter "b" gives the selector
        // FlyingDinoAlpha_Tapped[id=b].
        std::string letter = labelText(w, "UI Root/Sign/Letter");
        if (letter.empty() || !w.find("FlyingDinoAlpha_Tapped[id=" + letter + "]")) break;
        w.tap("FlyingDinoAlpha_Tapped[id=" + letter + "]");
        w.advance(0.8);
    }
    w.advance(1.5);
    return winRequested(w);
}

// Taps pictures whose buttons are still on until the win.
bool solveTapCount(World& w) {
    w.advance(4);  // the task is heard first
    for (int guard = 0; guard < 20 && !winRequested(w); ++guard) {
        Weak<Object> next;
        w.engine().forEachObject([&](Object& o) {
            // Looking the components up by type name lets one solver serve both scenes; the first
            // match in the engine's order is kept.
            if (!next && (o.componentOfType("TapEgg_EggTapped") || o.componentOfType("CleanDino_Tapped")) && buttonOn(o))
                next = &o;
        });
        if (!next) break;
        tapObject(w, next);
        w.advance(0.6);
    }
    w.advance(0.5);
    return winRequested(w);
}

// Picks each uncoloured footprint's paint, then taps the footprint.
bool solveFootPrints(World& w) {
    auto* m = w.get("GameController").get<FootPrint_Manager>();
    for (int guard = 0; guard < 12 && !winRequested(w); ++guard) {
        Weak<Object> next;
        w.engine().forEachObject([&](Object& o) {
            if (!next && o.get<FootPrint_Tapped>() && buttonOn(o)) next = &o;
        });
        if (!next) break;
        // Copied as a string, since the taps below run frames that may change the footprint.
        std::string colour = next.get()->get<FootPrint_Tapped>()->id;
        // A colour already held needs no visit to the pots; otherwise "red" leads to "UI
        // Root/Pots/RedBrush".
        if (m->activeColour != colour) {
            std::string pot = colour;
            pot[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(pot[0])));
            w.tap("UI Root/Pots/" + pot + "Brush");
        }
        tapObject(w, next);
        w.advance(0.7);
    }
    w.advance(1);
    return winRequested(w);
}

}  // namespace

void addDinosaursSolvers(SolverTable& table) {
    for (const char* drops : {"Baby", "Club", "DinoFood", "DinoShapes", "FossilOutline_Trex", "FossilOutlines", "Nest",
                              "VolcanoAlpha", "Waterbucket"})
        table[drops] = solveDrops;
    table["AlphaEgg"] = solveAlphaEggs;
    table["FlyingDinoAlpha"] = solveFlyingLetters;
    table["TapEgg"] = solveTapCount;
    table["CleanDino"] = solveTapCount;
    table["FootPrint"] = solveFootPrints;
}

}  // namespace zb::test
