// Solvers for the doctor pack's scenes: each plays its scene like a child who knows the
// answers, with real drags and taps, and is content when the scene asked for its end (a dance
// or the completion without one) or had already reached it.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "minigames/doctor/blender_manager.h"
#include "minigames/doctor/camp_fire_manager.h"
#include "minigames/doctor/chair_manager.h"
#include "minigames/doctor/dizzy_stars.h"
#include "minigames/doctor/dropper_manager.h"
#include "minigames/doctor/feed_sweet_manager.h"
#include "minigames/doctor/healthy_manager.h"
#include "minigames/doctor/heart_beat.h"
#include "minigames/doctor/left_right_manager.h"
#include "minigames/doctor/medic_kit_manager.h"
#include "minigames/doctor/ordering_game.h"
#include "minigames/doctor/snowman_build_manager.h"
#include "minigames/doctor/spot_manager.h"
#include "minigames/doctor/spray_cast_manager.h"
#include "minigames/doctor/what_time.h"
#include "minigames/doctor/xray_manager.h"
#include "platform/ui/grid.h"
#include "tests/support/solver_kit.h"
#include "tests/support/solvers.h"

namespace zb::test {

namespace {

// The whole event list is searched, so a completion recorded before the solver began counts as
// well.
bool ended(const World& w) {
    if (winRequested(w)) return true;
    return std::any_of(w.events.begin(), w.events.end(),
                       [](auto& e) { return e.ev == "call" && e.str("op") == "UserCompletedAMiniGame"; });
}

// Gives null when the scene has no GameController or the controller lacks M. Callers test for that
// first and report the scene as not solved.
template <class M>
M* doctorManager(World& w) {
    Object* gc = w.find("GameController");
    return gc ? gc->get<M>() : nullptr;
}

// Drags every part still where it started onto its slot: the object with the same name under
// "Slots" ("Slot_" + the part's picture name).
bool solvePlacing(World& w, const std::vector<std::pair<std::string, std::string>>& pairs) {
    for (auto& [item, slot] : pairs) {
        Object* o = w.find(item);
        // A collider that is off is taken to mean the part is already placed. Skipping it lets the
        // solver pick up a scene that is partly played.
        if (!o || !o->componentOfType("Collider") || !o->componentOfType("Collider")->enabled()) continue;
        w.drag(item, slot);
        w.advance(0.3);
    }
    w.advance(2);
    return ended(w);
}

// Turns short names into full paths: items "Limbs", slots "Slots" and the pair arm_left,
// Slot_arm_left give "UI Root/Limbs/arm_left" and "UI Root/Slots/Slot_arm_left".
std::vector<std::pair<std::string, std::string>> placingPairs(
    const std::string& items, const std::string& slots, const std::vector<std::pair<std::string, std::string>>& names) {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& [item, slot] : names) out.push_back({"UI Root/" + items + "/" + item, "UI Root/" + slots + "/" + slot});
    return out;
}

// Drags the objects under a folder one by one onto a target until `done`.
template <class Done>
bool feedUntil(World& w, const std::string& folder, const std::string& target, Done done) {
    // Both end tests run before each drag, so a finished scene gets no extra item. The guard caps
    // the drags at 20, in case items are refused and stay in the folder.
    for (int guard = 0; guard < 20 && !done() && !ended(w); ++guard) {
        // The folder and its next item are looked up again each round, because a drag runs frames
        // that can destroy or switch off objects.
        Object* f = w.find("UI Root/" + folder);
        if (!f) break;
        Object* next = nullptr;
        for (auto& c : f->children())
            if (c->alive() && !c->pendingDestroy() && c->isActive()) {
                next = c.get();
                break;
            }
        if (!next) break;
        w.drag(next->path(), target);
        w.advance(0.3);
    }
    w.advance(2.5);
    // Reaching the goal is enough by itself, even when the scene has not asked for its end within
    // the wait.
    return ended(w) || done();
}

// Moves the wanted object of each cell, left to right, just before the one standing there.
bool solveRow(World& w, bool firstLeftmost) {
    auto* m = doctorManager<OrderingGame>(w);
    if (!m) return false;
    if (m->finished()) return true;
    std::vector<Object*> wanted;
    // The beaker list gives the wanted order from left to right; it is turned round when its first
    // entry belongs at the right end.
    for (auto& b : m->beaker) wanted.push_back(b.get());
    if (!firstLeftmost) std::reverse(wanted.begin(), wanted.end());
    float cell = m->myGrid ? m->myGrid->cellWidth : 200;
    for (size_t i = 0; i < wanted.size() && !m->finished(); ++i) {
        // A copy is sorted by present position, so wanted keeps the goal while row shows what
        // stands where now. It is rebuilt for each cell because every drop can shift the others.
        std::vector<Object*> row = wanted;
        std::sort(row.begin(), row.end(), [](Object* a, Object* b) { return a->worldPosition().x < b->worldPosition().x; });
        // Cells left of i are already settled, and later drags take objects only from further
        // right. For a goal of A B C standing as C A B, A goes before C, giving A C B; then B goes
        // before C, and the last cell needs no drag.
        if (row[i] == wanted[i]) continue;
        // The drop point lies 0.4 of a cell left of the object standing there. With a cell of 200
        // that is 80, short of the halfway point at 100, so the dragged object sorts just before
        // that one and after its left neighbour.
        w.dragTo(wanted[i]->path(), row[i]->worldPosition() - Vec3{cell * 0.4f, 0, 0});
        w.advance(0.2);
    }
    if (!m->finished()) {  // already in order before any drag: one release judges it
        w.dragTo(wanted[0]->path(), wanted[0]->worldPosition());
    }
    w.advance(1);
    return ended(w) || m->finished();
}

// Builds the rack path from a colour name: "red" gives "UI Root/Rack/RedSpray".
std::string sprayOf(const std::string& colour) {
    std::string c = colour;
    c[0] = static_cast<char>(std::toupper(c[0]));
    return "UI Root/Rack/" + c + "Spray";
}

}  // namespace

// Filling the table plays nothing; each entry runs only when it is called with a world, and it
// finds its manager then.
void addDoctorSolvers(SolverTable& table) {
    // The pairs are spelled out because the names follow no single rule: Feet goes to Slot_feet,
    // but Lhand to Slot_Lhand.
    table["SnowmanBuild"] = [](World& w) {
        return solvePlacing(w, placingPairs("Parts", "Slots",
                                            {{"Feet", "Slot_feet"},
                                             {"Bottom", "Slot_bottom"},
                                             {"Torso", "Slot_torso"},
                                             {"Face", "Slot_face"},
                                             {"Hat", "Slot_hat"},
                                             {"Lhand", "Slot_Lhand"},
                                             {"Rhand", "Slot_Rhand"}}));
    };
    table["LeftRight"] = [](World& w) {
        return solvePlacing(w, placingPairs("Limbs", "Slots",
                                            {{"arm_left", "Slot_arm_left"},
                                             {"leg_left", "Slot_leg_left"},
                                             {"arm_right", "Slot_arm_right"},
                                             {"leg_right", "Slot_leg_right"}}));
    };
    table["MedicKit"] = [](World& w) {
        return solvePlacing(
            w, placingPairs(
                   "Tools", "Slots",
                   {{"Ears", "Slot_ears"}, {"Needle", "Slot_needle"}, {"Reflex", "Slot_reflex"}, {"Steth", "Slot_steth"}}));
    };
    table["Xray"] = [](World& w) {
        return solvePlacing(
            w, placingPairs(
                   "Food", "Slots",
                   {{"Cookie", "Slot_cookie"}, {"Cupcake", "Slot_cupcake"}, {"Donut", "Slot_donut"}, {"Man", "Slot_man"}}));
    };
    table["CampFire"] = [](World& w) {
        auto* m = doctorManager<CampFire_Manager>(w);
        // The test reads the live score, so feeding stops at the required number and spare logs
        // stay in the folder.
        return m && feedUntil(w, "Logs", "UI Root/FirePit", [m] { return m->score >= m->logsRequired(); });
    };
    // Stops at winningNumber in the same way, without emptying the folder of sweets.
    table["FeedSweet"] = [](World& w) {
        auto* m = doctorManager<FeedSweet_Manager>(w);
        return m && feedUntil(w, "Sweets", "UI Root/Patient", [m] { return m->score >= m->winningNumber; });
    };
    table["Healthy"] = [](World& w) {
        auto* m = doctorManager<Healthy_Manager>(w);
        if (!m) return false;
        // These three go into the pot and the two below into the jar. A food that is no longer
        // found is skipped as already sorted.
        for (const char* f : {"Apple", "Carrot", "Broccoli"})
            if (w.find(std::string("UI Root/Foods/") + f)) {
                w.drag(std::string("UI Root/Foods/") + f, "UI Root/Pot");
                w.advance(0.3);
            }
        for (const char* f : {"Icecream", "Cake"})
            if (w.find(std::string("UI Root/Foods/") + f)) {
                w.drag(std::string("UI Root/Foods/") + f, "UI Root/Jar");
                w.advance(0.3);
            }
        w.advance(1);
        return ended(w) || m->score >= Healthy_Manager::kFoods;
    };
    table["Blender"] = [](World& w) {
        auto* m = doctorManager<Blender_Manager>(w);
        if (!m) return false;
        // Loops over a copy of the recipe, since the drags run frames in which the manager could
        // change its own list and upset the loop.
        for (auto& name : std::vector<std::string>(m->chosenItems))
            if (w.find("UI Root/Ingredients/" + name)) {
                w.drag("UI Root/Ingredients/" + name, "UI Root/Blender");
                w.advance(0.3);
            }
        w.advance(1.5);
        return ended(w) || m->score >= Blender_Manager::kRecipe;
    };
    // Only this scene keeps the beaker order from left to right; the next two use it reversed.
    table["LeastFull"] = [](World& w) { return solveRow(w, true); };
    table["MostFull"] = [](World& w) { return solveRow(w, false); };
    table["Tounges"] = [](World& w) { return solveRow(w, false); };
    table["Chair"] = [](World& w) {
        auto* m = doctorManager<Chair_Manager>(w);
        if (!m) return false;
        // The question is not read: the solver relies on Answer1 being the choice that makes
        // answered() true. A question answered earlier is not tapped again.
        if (!m->answered()) w.tap("UI Root/Answers/Answer1");
        w.advance(0.5);
        return ended(w) || m->answered();
    };
    table["HeartBeat"] = [](World& w) {
        auto* m = doctorManager<HeartBeat>(w);
        if (!m) return false;
        if (!m->answered()) w.tap("UI Root/Answers/Answer1");
        w.advance(0.5);
        return ended(w) || m->answered();
    };
    table["DoctorWhatTime"] = [](World& w) {
        auto* m = doctorManager<WhatTime>(w);
        if (!m) return false;
        if (!m->answered()) w.tap("UI Root/Choices/Choice1");
        w.advance(0.5);
        return ended(w) || m->answered();
    };
    table["DizzyStars"] = [](World& w) {
        auto* m = doctorManager<DizzyStars>(w);
        if (!m) return false;
        // The score is checked before each star, so tapping stops at the asked number and the
        // remaining stars are left alone.
        for (int i = 1; i <= 7 && m->score < m->winningNumber; ++i)
            if (w.find("UI Root/Stars/Star" + std::to_string(i))) {
                w.tap("UI Root/Stars/Star" + std::to_string(i));
                w.advance(0.2);
            }
        w.advance(0.5);
        return ended(w) || m->score >= m->winningNumber;
    };
    table["Dropper"] = [](World& w) {
        auto* m = doctorManager<Dropper_Manager>(w);
        if (!m) return false;
        // Each patient's colour is fixed here and not read from the scene, so this list has to
        // change together with the scene's patients.
        const std::pair<const char*, const char*> patients[] = {
            {"Girl_1", "red"}, {"Girl_2", "yellow"}, {"Girl_3", "blue"}, {"Boy_2", "green"}};
        for (auto& [p, colour] : patients) {
            // The spray comes first, because the tap on the patient uses the colour picked last.
            // It is picked for each patient without checking what is already held.
            w.tap(sprayOf(colour));
            w.tap(std::string("UI Root/Patients/") + p);
            w.advance(0.3);
        }
        w.advance(2);
        return ended(w) || m->score >= Dropper_Manager::kPatients;
    };
    table["Spot"] = [](World& w) {
        auto* m = doctorManager<Spot_Manager>(w);
        if (!m) return false;
        for (int i = 1; i <= 11; ++i) {
            Object* s = w.find("UI Root/Spots/Spot" + std::to_string(i));
            auto* spot = s ? s->get<SpotObject>() : nullptr;
            if (!spot) continue;
            // The wanted colour is read from the spot itself, and the rack is visited only when
            // another colour is active. Two red spots in a row need one visit.
            if (m->activeColor != spot->thisColor) w.tap(sprayOf(spot->thisColor));
            w.tap(s->path());
            w.advance(0.1);
        }
        w.advance(0.5);
        return ended(w) || m->score >= Spot_Manager::kSpots;
    };
    table["SprayCast"] = [](World& w) {
        auto* m = doctorManager<SprayCast_Manager>(w);
        if (!m) return false;
        for (int k = 0; k < SprayCast_Manager::kCasts && m->score < SprayCast_Manager::kCasts; ++k) {
            // Cast k takes entry k of winningColors. The count starts at Cast0 even if some casts
            // are already done, and the score test ends it once all are.
            std::string colour = m->winningColors[static_cast<size_t>(k)];
            if (m->activeColor != colour) w.tap(sprayOf(colour));
            w.tap("UI Root/Casts/Cast" + std::to_string(k));
            w.advance(0.2);
        }
        w.advance(1.5);
        return ended(w) || m->score >= SprayCast_Manager::kCasts;
    };
}

}  // namespace zb::test
