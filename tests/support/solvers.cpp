/*
 * Keeps a table from scene names to functions that play them, and reads from the world's events
 * whether a win was asked for. The table starts with the scenes listed here, and each pack then
 * adds its own. A solver taps or drags until the win shows in the events, no move is left or its
 * round limit is reached, lets some time pass and returns winRequested. Since that looks at all
 * recorded events, a win left from an earlier play makes a solver stop at once and return true, so
 * clear the events between plays.
 */
#include "tests/support/solvers.h"

#include "tests/support/kit.h"
#include "tests/support/solver_kit.h"

#include <algorithm>
#include <functional>
#include <map>

#include "minigames/rotation/colour_board_manager.h"
#include "minigames/rotation/lamps_manager.h"
#include "platform/ui/label.h"
#include "minigames/rotation/match_book_book.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"

namespace zb::test {

bool winRequested(const World& w) {
    for (auto& e : w.events)
        if (e.ev == "call" && (e.str("op") == "WinDance" || e.str("op") == "WinDanceWren")) return true;
    return false;
}

std::vector<std::string> solvableGameScenes() {
    // This world is only asked for its scene names; their order is kept in the result.
    World w;
    std::vector<std::string> out;
    for (auto& s : w->sceneNames())
        if (solvable(s) && s != "DragDemo") out.push_back(s);
    return out;
}

bool gameEnded(const World& w) {
    if (winRequested(w)) return true;
    for (auto& e : w.events)
        if (e.ev == "call" && e.str("op") == "UserCompletedAMiniGame") return true;
    return false;
}

bool solveDrops(World& w) {
    // The win is checked before dropNext, so nothing is dragged once it has come. The limit of 60
    // ends the loop when drops leave their items free and nextDrop keeps finding them.
    for (int guard = 0; guard < 60 && !winRequested(w) && dropNext(w); ++guard) w.advance(0.3);
    w.advance(2);
    return winRequested(w);
}

std::string labelText(World& w, const std::string& path) {
    Object* o = w.find(path);
    auto* l = o ? o->get<Label>() : nullptr;
    return l ? l->text() : "";
}

namespace {

// Taps the letter books two of a colour at a time until the win.
bool solveBooks(World& w) {
    for (int guard = 0; guard < 20 && !winRequested(w); ++guard) {
        // Handles, not pointers: the first tap runs frames, and a storm may have left a book
        // selected that this tap matches and removes.
        std::map<std::string, std::vector<Weak<Object>>> byColour;
        w.engine().forEachObject([&](Object& o) {
            if (auto* b = o.get<MatchBook_Book>(); b && o.isActiveInTree()) byColour[b->id].emplace_back(&o);
        });
        // A colour with a single book is left alone. The map is sorted by id, so with one blue,
        // two green and two red books the green pair goes first.
        auto pair = std::find_if(byColour.begin(), byColour.end(), [](auto& kv) { return kv.second.size() >= 2; });
        if (pair == byColour.end()) break;
        for (size_t i = 0; i < 2; ++i)
            if (Object* o = pair->second[i].get(); o && o->isActiveInTree())
                InputDriver(w.engine(), World::kStep).tap(tapPoint(*o));
        w.advance(0.3);
    }
    w.advance(2);
    return winRequested(w);
}


// Taps the balloon with the letter on the sign until the sign is empty.
bool solveBalloons(World& w) {
    for (int i = 0; i < 30 && !winRequested(w); ++i) {
        // Read anew in each round, because a right tap can change the letter. An empty sign or a
        // letter without a balloon ends the play.
        std::string t = labelText(w, "UI Root/TargetSign/TargetLetter");
        if (t.empty() || !w.find("AlphabetBalloon_Balloon[id=" + t + "]")) break;
        w.tap("AlphabetBalloon_Balloon[id=" + t + "]");
        w.advance(1);
    }
    w.advance(1);
    return winRequested(w);
}

// Dials the number on the display until the phone rings.
bool solvePhone(World& w) {
    // Waiting for a number uses up rounds too: an empty display costs one of the 12 and a second
    // of time, so the limit covers taps and waits together.
    for (int i = 0; i < 12 && !winRequested(w); ++i) {
        std::string n = labelText(w, "UI Root/Phone/Display");
        if (n.empty()) {
            w.advance(1);
            continue;
        }
        w.tap("PhoneGame_button[id=" + n + "]");
        w.advance(1);
    }
    w.advance(3);
    return winRequested(w);
}

// Picks each shape's own colour and colours it.
bool solveColourBoard(World& w) {
    auto* m = w.get("GameController").get<ColourBoard_Manager>();
    // The ids are collected before the first tap, because tapping runs frames that may change the
    // objects being walked. Copied strings stay valid whatever happens to the components.
    std::vector<std::string> ids;
    w.engine().forEachObject([&](Object& o) {
        if (o.isActiveInTree() && o.componentOfType("ColourBoard_Tapped")) {
            auto* c = o.componentOfType("ColourBoard_Tapped");
            // The component is found by its type's name, so its id is read by field name as well.
            ids.push_back(c->type()->field("id")->get(*c).text);
        }
    });
    for (auto& id : ids) {
        const auto* shape = findColourBoardShape(id);
        if (!shape) continue;
        // The brush is changed only when the manager holds another colour, which saves a tap for
        // neighbouring shapes of one colour.
        if (m->activeColour != shape->colour) {
            // Brush objects carry the colour with a capital first letter: "red" is picked with
            // "RedBrush".
            std::string b = shape->colour;
            b[0] = static_cast<char>(std::toupper(b[0]));
            w.tap("UI Root/Board/" + b + "Brush");
        }
        w.tap("ColourBoard_Tapped[id=" + id + "]");
        w.advance(1);
    }
    w.advance(1);
    return winRequested(w);
}

// Taps lamps one after another, waiting for each count to be heard.
bool solveLamps(World& w) {
    auto* m = w.get("GameController").get<Lamps_Manager>();
    w.advance(6);
    for (int i = 1; i <= 12 && !winRequested(w); ++i) {
        // Walks round the lamps 1 to 8: the eighth tap goes to lamp 8, the ninth to lamp 1 again
        // and the twelfth to lamp 4.
        int id = 1 + (i - 1) % 8;
        if (!w.find("Lamps_lamp[id=" + std::to_string(id) + "]")) break;
        w.tap("Lamps_lamp[id=" + std::to_string(id) + "]");
        w.advance(1.6);
        // Once the target score is reached no more lamps are tapped; the wait after the loop gives
        // the win time to be asked for.
        if (m->score >= m->targetScore) break;
    }
    w.advance(1);
    return winRequested(w);
}

SolverTable makeTable() {
    SolverTable s = {
        {"AnimalBoxes", solveDrops},     {"AnimalOutlines", solveDrops},
        {"CrayonBox", solveDrops},       {"JuiceBox", solveDrops},
        {"ShapeCards", solveDrops},      {"ToyBoxes", solveDrops},
        {"ToyChests", solveDrops},       {"AlphabetBalloons", solveBalloons},
        {"PhoneGame", solvePhone},       {"ColourBoard", solveColourBoard},
        {"Lamps", solveLamps},           {"DragDemo", solveDrops},
        {"AlphabetBooks", solveBooks},   {"NumberBooks", solveDrops},
        {"ToyWords", solveDrops},        {"ToyWords_2", solveDrops},
        {"FireEngineBuild", solveDrops},
    };
    // These run after the list above is filled. addArcticSolvers assigns by name, so a scene it
    // shares with the list would get the pack's solver.
    addTrucksSolvers(s);
    addRescueSolvers(s);
    addBlocksSolvers(s);
    addFairgroundSolvers(s);
    addDinosaursSolvers(s);
    addDoctorSolvers(s);
    addArcticSolvers(s);
    return s;
}

const SolverTable& solvers() {
    // Built on the first call and kept for the rest of the process; the language makes this first
    // build happen once even when threads meet here.
    static const SolverTable s = makeTable();
    return s;
}

}  // namespace

bool solvable(const std::string& scene) { return solvers().count(scene) > 0; }

// Expects the scene to be loaded already: the name only picks the solver. An unknown name returns
// false without touching the world.
bool solveScene(World& w, const std::string& scene) {
    auto it = solvers().find(scene);
    if (it == solvers().end()) return false;
    return it->second(w);
}

}  // namespace zb::test
