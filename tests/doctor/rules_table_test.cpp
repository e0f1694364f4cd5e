// The rules in which the pack's eighteen games differ, as one table: how a game ends (a dance,
// Wren's dance or the completion without one), how long after the last right answer, and what
// each right answer earns (praise on every answer, on the last only, or none; the chime or
// not). Every game is played on its real scene through real drags and taps, each answer given
// while the app's voice is quiet so that every praise line can be heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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
#include "tests/doctor/doctor_kit.h"

namespace {

using doctor::manager;
using doctor::World;

enum class Praise { Every, LastOnly, None };

// One right answer, or false when the game has none left to give.
using Move = std::function<bool(World&)>;

// Drags the first of `pairs` whose item still lies free onto its target.
Move dragPairs(std::vector<std::pair<std::string, std::string>> pairs) {
    return [pairs](World& w) {
        for (auto& [item, to] : pairs) {
            zb::Object* o = w.find(item);
            auto* c = o ? o->componentOfType("Collider") : nullptr;
            if (!c || !c->enabled()) continue;
            w.drag(item, to);
            return true;
        }
        return false;
    };
}

std::vector<std::pair<std::string, std::string>> pairsUnder(const std::string& items, const std::string& slots,
                                                            const std::vector<std::pair<std::string, std::string>>& names) {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& [i, s] : names) out.push_back({"UI Root/" + items + "/" + i, "UI Root/" + slots + "/" + s});
    return out;
}

// Drags the first remaining child of a folder onto a target.
Move feed(std::string folder, std::string target) {
    return [folder, target](World& w) {
        zb::Object* f = w.find("UI Root/" + folder);
        if (!f) return false;
        for (auto& c : f->children())
            if (c->alive() && !c->pendingDestroy()) {
                w.drag(c->path(), target);
                return true;
            }
        return false;
    };
}

// Puts the wanted object of the first wrong cell just before the one standing there.
Move arrange(bool firstLeftmost) {
    return [firstLeftmost](World& w) {
        auto& m = manager<OrderingGame>(w);
        std::vector<zb::Object*> wanted;
        for (auto& b : m.beaker) wanted.push_back(b.get());
        if (!firstLeftmost) std::reverse(wanted.begin(), wanted.end());
        std::vector<zb::Object*> row = wanted;
        std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->worldPosition().x < b->worldPosition().x; });
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i] != wanted[i]) {
                w.dragTo(wanted[i]->path(), row[i]->worldPosition() - zb::Vec3{m.myGrid->cellWidth * 0.4f, 0, 0});
                return true;
            }
        return false;
    };
}

// Taps an object (a quiz's right answer: the table's count of one ends the game). No state of
// its own: the table serves every test.
Move tapOn(std::string path) {
    return [path](World& w) {
        w.tap(path);
        return true;
    };
}

std::string spray(std::string colour) {
    colour[0] = static_cast<char>(std::toupper(colour[0]));
    return "UI Root/Rack/" + colour + "Spray";
}

struct Case {
    const char* scene;
    const char* end;  // the app object's operation that ends the game
    double delay;     // from the last right answer to that call
    Praise praise;
    bool chime;   // each right answer rings the chime
    int answers;  // right answers to the end (0: read from the scene with `target`)
    std::function<int(World&)> target;
    Move move;
};

const Case kCases[] = {
    {"SnowmanBuild", "WinDance", 0.7, Praise::Every, true, 7, nullptr,
     dragPairs(pairsUnder("Parts", "Slots",
                          {{"Feet", "Slot_feet"},
                           {"Bottom", "Slot_bottom"},
                           {"Torso", "Slot_torso"},
                           {"Face", "Slot_face"},
                           {"Hat", "Slot_hat"},
                           {"Lhand", "Slot_Lhand"},
                           {"Rhand", "Slot_Rhand"}}))},
    {"LeftRight", "UserCompletedAMiniGame", 0, Praise::Every, false, 4, nullptr,
     dragPairs(pairsUnder("Limbs", "Slots",
                          {{"arm_left", "Slot_arm_left"},
                           {"leg_left", "Slot_leg_left"},
                           {"arm_right", "Slot_arm_right"},
                           {"leg_right", "Slot_leg_right"}}))},
    {"MedicKit", "UserCompletedAMiniGame", 0, Praise::Every, false, 4, nullptr,
     dragPairs(pairsUnder(
         "Tools", "Slots",
         {{"Ears", "Slot_ears"}, {"Needle", "Slot_needle"}, {"Reflex", "Slot_reflex"}, {"Steth", "Slot_steth"}}))},
    {"Xray", "UserCompletedAMiniGame", 0, Praise::Every, false, 4, nullptr,
     dragPairs(pairsUnder(
         "Food", "Slots",
         {{"Cookie", "Slot_cookie"}, {"Cupcake", "Slot_cupcake"}, {"Donut", "Slot_donut"}, {"Man", "Slot_man"}}))},
    {"CampFire", "WinDanceWren", 1.4, Praise::Every, true, 0,
     [](World& w) { return manager<CampFire_Manager>(w).logsRequired(); }, feed("Logs", "UI Root/FirePit")},
    {"FeedSweet", "UserCompletedAMiniGame", 2.0, Praise::None, false, 0,
     [](World& w) { return manager<FeedSweet_Manager>(w).winningNumber; }, feed("Sweets", "UI Root/Patient")},
    {"Healthy", "UserCompletedAMiniGame", 0, Praise::LastOnly, false, 5, nullptr,
     dragPairs({{"UI Root/Foods/Apple", "UI Root/Pot"},
                {"UI Root/Foods/Icecream", "UI Root/Jar"},
                {"UI Root/Foods/Carrot", "UI Root/Pot"},
                {"UI Root/Foods/Cake", "UI Root/Jar"},
                {"UI Root/Foods/Broccoli", "UI Root/Pot"}})},
    {"Blender", "WinDanceWren", 0.7, Praise::Every, true, 3, nullptr,
     [](World& w) {
         for (auto& name : manager<Blender_Manager>(w).chosenItems)
             if (w.find("UI Root/Ingredients/" + name)) {
                 w.drag("UI Root/Ingredients/" + name, "UI Root/Blender");
                 return true;
             }
         return false;
     }},
    {"LeastFull", "UserCompletedAMiniGame", 0.5, Praise::LastOnly, false, 0, nullptr, arrange(true)},
    {"MostFull", "UserCompletedAMiniGame", 0.5, Praise::LastOnly, false, 0, nullptr, arrange(false)},
    {"Tounges", "UserCompletedAMiniGame", 0.5, Praise::LastOnly, false, 0, nullptr, arrange(false)},
    {"Chair", "UserCompletedAMiniGame", 0, Praise::Every, false, 1, nullptr, tapOn("UI Root/Answers/Answer1")},
    {"HeartBeat", "UserCompletedAMiniGame", 0, Praise::Every, false, 1, nullptr, tapOn("UI Root/Answers/Answer1")},
    {"DoctorWhatTime", "UserCompletedAMiniGame", 0, Praise::Every, false, 1, nullptr, tapOn("UI Root/Choices/Choice1")},
    {"DizzyStars", "UserCompletedAMiniGame", 0, Praise::Every, false, 0,
     [](World& w) { return manager<DizzyStars>(w).winningNumber; },
     [](World& w) {
         for (int i = 1; i <= 7; ++i)
             if (w.find("UI Root/Stars/Star" + std::to_string(i))) {
                 w.tap("UI Root/Stars/Star" + std::to_string(i));
                 return true;
             }
         return false;
     }},
    {"Dropper", "UserCompletedAMiniGame", 1.5, Praise::None, false, 4, nullptr,
     [](World& w) {
         const std::pair<const char*, const char*> patients[] = {
             {"Girl_1", "red"}, {"Girl_2", "yellow"}, {"Girl_3", "blue"}, {"Boy_2", "green"}};
         int treated = manager<Dropper_Manager>(w).score;
         if (treated >= 4) return false;
         auto& [p, colour] = patients[treated];
         w.tap(spray(colour));
         w.tap(std::string("UI Root/Patients/") + p);
         return true;
     }},
    {"Spot", "UserCompletedAMiniGame", 0, Praise::None, false, 11, nullptr,
     [](World& w) {
         for (int i = 1; i <= 11; ++i)
             if (zb::Object* s = w.find("UI Root/Spots/Spot" + std::to_string(i))) {
                 w.tap(spray(s->get<SpotObject>()->thisColor));
                 w.tap(s->path());
                 return true;
             }
         return false;
     }},
    {"SprayCast", "UserCompletedAMiniGame", 1.0, Praise::None, false, 4, nullptr,
     [](World& w) {
         auto& m = manager<SprayCast_Manager>(w);
         if (m.score >= 4) return false;
         std::string colour = m.winningColors[static_cast<size_t>(m.score)];
         w.tap(spray(colour));
         w.tap("UI Root/Casts/Cast" + std::to_string(m.score));
         return true;
     }},
};

const char* const kEndOps[] = {"WinDance", "WinDanceWren", "UserCompletedAMiniGame"};

}  // namespace

TEST(DoctorRules, EachGameEndsOnceAfterItsDelayWithItsOwnFeedback) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.scene);
        World w;
        ASSERT_TRUE(w.load(c.scene));
        int answers = c.target ? c.target(w) : c.answers;
        w.advance(6);  // the spoken instruction
        doctor::waitForQuietVoice(w);
        w.clearEvents();
        int moves = 0;
        double last = 0;
        std::vector<int> praisesAfter;
        while (zb::test::callTimes(w, c.end).empty() && moves < (answers > 0 ? answers : 20)) {
            if (!c.move(w)) break;
            last = w->now();
            ++moves;
            w.advance(1.1);  // the delayed praise of some games
            praisesAfter.push_back(doctor::praises(w));
            doctor::waitForQuietVoice(w);
        }
        w.advance(c.delay + 0.5);
        if (answers > 0) {
            EXPECT_EQ(moves, answers) << "the game ends on the answer that reaches its target";
        }

        auto endTimes = zb::test::callTimes(w, c.end);
        ASSERT_EQ(endTimes.size(), 1u) << c.end << " exactly once";
        EXPECT_NEAR(endTimes[0] - last, c.delay, 0.02) << "after the game's own delay";
        for (const char* op : kEndOps)
            if (std::string(op) != c.end &&
                !(std::string(c.end) != "UserCompletedAMiniGame" && std::string(op) == "UserCompletedAMiniGame")) {
                EXPECT_EQ(zb::test::callTimes(w, op).size(), 0u) << "no " << op;
            }

        int praises = doctor::praises(w);
        switch (c.praise) {
            case Praise::Every: EXPECT_EQ(praises, moves) << "every right answer is praised, the last included"; break;
            case Praise::LastOnly:
                EXPECT_EQ(praises, 1);
                if (moves > 1) {
                    EXPECT_EQ(praisesAfter[moves - 2], 0) << "only the last answer is praised";
                }
                break;
            case Praise::None: EXPECT_EQ(praises, 0) << "this game gives no praise line"; break;
        }
        EXPECT_EQ(zb::test::chimes(w), c.chime ? moves : 0);
        EXPECT_EQ(doctor::tryAgains(w), 0) << "right answers only";
    }
}

// Played as a patient child plays (every line, the game's own included, can be heard before the
// next answer): each game's praise, on every right answer, on the last only, or none.
TEST(DoctorRules, APatientChildHearsThePraiseOfEveryAnswer) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.scene);
        World w;
        ASSERT_TRUE(w.load(c.scene));
        const int answers = c.target ? c.target(w) : c.answers;
        zb::test::actPatiently(w, 1.5);
        int moves = 0;
        while (zb::test::callTimes(w, c.end).empty() && moves < (answers > 0 ? answers : 20) && c.move(w)) ++moves;
        zb::test::stopActingPatiently(w);
        w.advance(c.delay + 3);
        if (answers > 0) {
            EXPECT_EQ(moves, answers);
        }
        ASSERT_EQ(zb::test::callTimes(w, c.end).size(), 1u) << "the game was won";
        const int praised = c.praise == Praise::Every ? moves : c.praise == Praise::LastOnly ? 1 : 0;
        EXPECT_EQ(doctor::praises(w), praised) << "the praise lines asked for";
    }
}
