// Solvers for the fairground pack's scenes: each plays its scene to the win with real taps and
// drags, the way a child who knows the answers would.
#include <map>
#include <vector>

#include "minigames/fairground/alphabet_bears_manager.h"
#include "minigames/fairground/haunted_house_manager.h"
#include "minigames/fairground/knock_duck_manager.h"
#include "minigames/fairground/match_cards_manager.h"
#include "minigames/fairground/toy_grid_manager.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"
#include "tests/support/solver_kit.h"
#include "tests/support/solvers.h"

namespace zb::test {

namespace {

void tapObject(World& w, Object& o) { InputDriver(w.engine(), World::kStep).tap(tapPoint(o)); }

// Taps every duck of the asked colour.
bool solveDucks(World& w) {
    auto* m = w.get("GameController").get<KnockDuck_Manager>();
    for (Object* duck : selectAll(w.engine(), "KnockDuck_Tapped[myColour=" + m->winningColour + "]")) {
        tapObject(w, *duck);
        w.advance(0.2);
    }
    w.advance(1);
    return winRequested(w);
}

// Taps the buttons bound to the operations, in order, a little apart.
bool tapButtons(World& w, const std::vector<std::string>& ops, double gap, double end = 2) {
    for (auto& op : ops) {
        if (!w.find("button:" + op)) return false;
        w.tap("button:" + op);
        w.advance(gap);
    }
    w.advance(end);
    return winRequested(w);
}

// Pairs each letter's two bears. What a storm may have left: pairs already matched (their
// bears gone) and one bear chosen, waiting for its partner.
bool solveBears(World& w) {
    auto* m = w.get("GameController").get<AlphabetBears_Manager>();
    if (m->itemsSelected == 1) {
        bool upperChosen = !m->slot1.empty();
        std::string letter = upperChosen ? m->slot1 : m->slot2;
        std::string partner = (upperChosen ? "button:Lower_" : "button:Upper_") + letter;
        if (!letter.empty() && w.find(partner)) {
            w.tap(partner);
            w.advance(0.1);
        }
    }
    for (char l = 'a'; l <= 'h'; ++l) {
        std::string upper = std::string("button:Upper_") + l, lower = std::string("button:Lower_") + l;
        if (!w.find(upper) || !w.find(lower)) continue;  // matched before
        w.tap(upper);
        w.advance(0.1);
        w.tap(lower);
        w.advance(0.1);
    }
    w.advance(2);
    return winRequested(w);
}

bool solveBalloons(World& w) {
    std::vector<std::string> ops;
    for (const char* c : {"Red", "Blue", "Green", "Yellow", "Pink"}) {
        ops.push_back(std::string(c) + "BrushPressed");
        ops.push_back(std::string(c) + "IglooPressed");
    }
    return tapButtons(w, ops, 0.1);
}

// Taps the items of one kind two at a time; kindOf reads an item's kind (empty: not an item).
template <class Item>
bool solvePairs(World& w, std::string Item::*kind) {
    for (int guard = 0; guard < 20 && !winRequested(w); ++guard) {
        std::map<std::string, std::vector<Object*>> byKind;
        w.engine().forEachObject([&](Object& o) {
            if (auto* it = o.get<Item>(); it && o.isActiveInTree() && !o.pendingDestroy()) byKind[it->*kind].push_back(&o);
        });
        bool tapped = false;
        for (auto& [k, objs] : byKind)
            if (objs.size() >= 2) {
                tapObject(w, *objs[0]);
                tapObject(w, *objs[1]);
                tapped = true;
                break;
            }
        if (!tapped) break;
        w.advance(1);
    }
    w.advance(1);
    return winRequested(w);
}

// Starts the count, waits for the answers and taps the right one. A storm may have left the
// count running (the start button hidden) or the answers already showing.
bool solveHauntedHouse(World& w) {
    const std::string answer = "button:CorrectAnswerPressed";
    if (!w.find(answer)) {
        if (w.find("button:StartPressed")) w.tap("button:StartPressed");
        auto* m = w.get("GameController").get<HauntedHouse_Manager>();
        const double count = HauntedHouse_Manager::kFirstFlash + HauntedHouse_Manager::kFlashPeriod * m->winningNumber +
                             HauntedHouse_Manager::kLightOn;
        for (double t = 0; t <= count && !w.find(answer); t += 0.1) w.advance(0.1);
    }
    return tapButtons(w, {"CorrectAnswerPressed"}, 0.1);
}

}  // namespace

void addFairgroundSolvers(SolverTable& table) {
    // The pack's own drag games.
    for (const char* s : {"AnimalFaceCount", "CottonCandy", "Stuntman", "MatchToys", "PadlockEscape", "ShapeToBoard"})
        table[s] = [](World& w) {
            solveDrops(w);
            w.advance(4);  // the stunt bike's win comes 5 s after its last part
            return winRequested(w);
        };
    table["FixClock"] = solveDrops;
    table["MakeClown"] = solveDrops;
    table["KnockDuck"] = solveDucks;
    table["FairgroundWhatTime"] = [](World& w) { return tapButtons(w, {"CorrectAnswer"}, 0.1); };
    table["AlphabetBears"] = solveBears;
    table["Balloon"] = solveBalloons;
    table["MatchCards"] = [](World& w) { return solvePairs(w, &MatchCard_Properties::letter); };
    table["ToyGrid"] = [](World& w) { return solvePairs(w, &ToyGrid_Properties::toyType); };
    table["HauntedHouse"] = solveHauntedHouse;
    table["Rollacoaster"] = [](World& w) { return tapButtons(w, {"CorrectAnswerPressed"}, 0.1); };
}

}  // namespace zb::test
