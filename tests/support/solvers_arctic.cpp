// Solvers for the arctic pack's scenes: each plays its scene to the win like a child who knows
// the answers, with real drags and taps, also after other input has already moved things.
#include "tests/support/solver_kit.h"

#include <string>
#include <vector>

#include "minigames/arctic/fix_igloo_manager.h"
#include "minigames/arctic/ice_crystal_manager.h"
#include "minigames/arctic/ice_tray_manager.h"
#include "minigames/arctic/make_drink_manager.h"
#include "minigames/arctic/marshmellow_manager.h"
#include "minigames/arctic/paint_igloo_manager.h"
#include "minigames/arctic/skate_manager.h"
#include "minigames/arctic/snow_machine_manager.h"
#include "minigames/arctic/thermometer_manager.h"
#include "framework/surface_generic.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"
#include "platform/ui/collider.h"
#include "tests/support/solvers.h"

namespace zb::test {

namespace {

// Names the pieces and places of FixIgloo and the brushes and igloos of PaintIgloo, and sets the
// order in which they are played.
const std::vector<std::string> kPaints = {"red", "blue", "green", "yellow"};

// The start point is worked out at the moment of the drag, so the item may have been moved before.
// The short wait lets the game react before the caller looks at the scene again.
void dragOnto(World& w, Object& item, const Vec3& to) {
    InputDriver(w.engine(), World::kStep).drag(tapPoint(item), to);
    w.advance(0.2);
}

// Drops each item (a path) on its target (a path) while both exist, then lets the win come.
bool dropPairs(World& w, const std::vector<std::pair<std::string, std::string>>& pairs) {
    for (auto& [item, target] : pairs) {
        if (winRequested(w)) break;
        // Looked up for each pair just before its drag, since earlier drags run frames that can
        // remove objects. A pair with one side missing is skipped, so a partly played scene can
        // still be finished.
        Object* a = w.find(item);
        Object* b = w.find(target);
        if (a && b) dragOnto(w, *a, tapPoint(*b));
    }
    w.advance(2);
    return winRequested(w);
}

bool solveFixIgloo(World& w) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // Piece and place share the colour at the end of their names: "piece_red" goes onto
    // "place_red".
    for (auto& c : kPaints) pairs.push_back({"UI Root/Board/piece_" + c, "UI Root/Board/place_" + c});
    return dropPairs(w, pairs);
}

// Every crystal onto a shadow of its colour.
bool solveIceCrystal(World& w) {
    for (int guard = 0; guard < 20 && !winRequested(w); ++guard) {
        // Finds a crystal by its component type. The loop counts on a placed crystal no longer
        // being found this way; otherwise it would drag the same one until the limit of 20.
        Object* crystal = w.find("Drag_IceCrystals");
        if (!crystal) break;
        std::string id = crystal->get<Drag_IceCrystals>()->id;
        Object* shadow = w.find("Surface_Generic[id=" + id + "]");
        // Trying again would find the same crystal and still no shadow, so the loop ends here.
        if (!shadow) break;
        dragOnto(w, *crystal, tapPoint(*shadow));
    }
    w.advance(2);
    return winRequested(w);
}

bool solveIceTray(World& w) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // One list of colours makes both paths, so "green" sends "cube_green" to "cup_green". Each
    // name must exist in both groups, or its pair is skipped.
    for (std::string c : {"darkBlue", "lightBlue", "green", "yellow", "red", "orange"})
        pairs.push_back({"UI Root/Cubes/cube_" + c, "UI Root/Cups/cup_" + c});
    return dropPairs(w, pairs);
}

bool solveSnowMachine(World& w) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // As with the ice cubes, one name makes both paths; the parts are placed in this order, the
    // base first.
    for (std::string p : {"base", "main", "antenna", "speaker", "pipe_pointy", "pipe_round"})
        pairs.push_back({"UI Root/Parts/part_" + p, "UI Root/Places/place_" + p});
    return dropPairs(w, pairs);
}

// Feeding games: items of a type onto one drop target, spread along it, until the win.
template <class Item>
bool feed(World& w, const std::string& target, float spread) {
    // Looked up once and used in all rounds, so the target must stay in the scene until the
    // feeding ends.
    Object* onto = w.find(target);
    if (!onto) return false;
    for (int i = 0; i < 12 && !winRequested(w); ++i) {
        Object* item = nullptr;
        w.engine().forEachObject([&](Object& o) {
            auto* d = o.get<Item>();
            auto* c = o.get<Collider>();
            // The first fitting item is kept while the walk goes on. Items with a disabled
            // collider are left out, since a press could not take hold of them.
            if (!item && d && o.isActiveInTree() && c && c->enabled()) item = &o;
        });
        if (!item) break;
        Vec3 to = tapPoint(*onto);
        // Five places side by side, so the items do not all land on one spot: a spread of 30 gives
        // offsets of -60, -30, 0, 30 and 60, and the sixth item starts at -60 again.
        to.x += spread * static_cast<float>(i % 5 - 2);
        dragOnto(w, *item, to);
        w.advance(0.3);
    }
    w.advance(2);
    return winRequested(w);
}

bool solveSnowFlake(World& w) {
    for (int i = 0; i < 12 && !winRequested(w); ++i) {
        if (!w.find("DestroySnowFlake")) break;
        w.tap("DestroySnowFlake");
        w.advance(0.2);
        // With the wait above each flake gets 1.4 s, so no further wait is needed after the loop.
        w.advance(1.2);
    }
    return winRequested(w);
}

bool solveSkate(World& w) {
    auto* m = w.get("GameController").get<Skate_Manager>();
    const std::vector<std::string> colours = {"orange", "red", "green", "violet", "blue", "pink", "yellow", "brown"};
    // Later rounds give pairs that are still there another try; pairs already gone are skipped by
    // the lookup.
    for (int round = 0; round < 3 && !winRequested(w); ++round) {
        for (auto& c : colours) {
            std::string left = "UI Root/Skates/L_" + c, right = "UI Root/Skates/R_" + c;
            if (!w.find(left) || !w.find(right)) continue;
            if (m->itemsSelected() == 1) w.tap(left);  // a pick left over: settle it first
            // The settling tap may have changed which skates are left, so both are looked up again
            // before the pair is tapped.
            if (!w.find(left) || !w.find(right)) continue;
            w.tap(left);
            w.tap(right);
            w.advance(0.2);
        }
    }
    w.advance(1.5);
    return winRequested(w);
}

// Each entry is a brush colour and the path of what it paints. The brush is tapped first, so that
// its colour is the chosen one when the target is tapped.
bool solvePaint(World& w, const std::vector<std::pair<std::string, std::string>>& targets) {
    for (size_t i = 0; i < targets.size() && !winRequested(w); ++i) {
        w.tap("UI Root/Brushes/brush_" + targets[i].first);
        Object* t = w.find(targets[i].second);
        auto* b = t ? t->get<Button>() : nullptr;
        // A target that is missing, has no button or has its button disabled gets no tap, and the
        // next entry is tried.
        if (b && b->enabled()) w.tap(targets[i].second);
        w.advance(0.3);
    }
    w.advance(1.5);
    return winRequested(w);
}

bool solvePaintIgloo(World& w) {
    std::vector<std::pair<std::string, std::string>> t;
    for (auto& c : kPaints) t.push_back({c, "UI Root/Igloos/igloo_" + c});
    return solvePaint(w, t);
}

bool solveLollies(World& w) {
    // The lolly names do not contain their colours, so the pairs are written out here.
    return solvePaint(w, {{"yellow", "UI Root/Lollies/star"},
                          {"blue", "UI Root/Lollies/rocket"},
                          {"red", "UI Root/Lollies/heart"},
                          {"green", "UI Root/Lollies/face"}});
}

bool solveQuiz(World& w) {
    // Taps this answer without reading the question, so the scenes using this solver must keep
    // their right answer at "answer0", and it must be on show already.
    w.tap("UI Root/Answers/answer0");
    w.advance(2.5);
    return winRequested(w);
}

// Starts the rise (unless it already runs), waits for the answers, taps the right one.
bool solveThermometer(World& w) {
    if (w.find("UI Root/Start")) w.tap("UI Root/Start");
    // At most 960 frames, 16 s at 60 frames a second, and fewer when the answers appear sooner. If
    // they never do, the check below returns false instead of tapping a missing object.
    for (int i = 0; i < 16 * 60 && !w.find("UI Root/Answers/answer0"); ++i) w.frame();
    if (!w.find("UI Root/Answers/answer0")) return false;
    return solveQuiz(w);
}

}  // namespace

void addArcticSolvers(SolverTable& table) {
    table["FixIgloo"] = solveFixIgloo;
    table["IceCrystal"] = solveIceCrystal;
    table["IceTray"] = solveIceTray;
    table["SnowMachine"] = solveSnowMachine;
    // The lambda fixes the item type, target and spread to fit the plain solver signature. The
    // glass takes offsets up to 60 units from its middle, the stick below up to 220.
    table["MakeDrink"] = [](World& w) { return feed<Drag_iceCube>(w, "UI Root/Glass", 30); };
    table["Marshmellow"] = [](World& w) { return feed<Drag_Marshmellow>(w, "UI Root/Stick", 110); };
    table["SnowFlake"] = solveSnowFlake;
    table["Skate"] = solveSkate;
    table["PaintIgloo"] = solvePaintIgloo;
    table["LolliesFlavour"] = solveLollies;
    table["PolarBear"] = solveQuiz;
    table["Thermometer"] = solveThermometer;
    table["Fish"] = solveQuiz;
}

}  // namespace zb::test
