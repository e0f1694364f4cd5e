/*
 * Plays one right answer in a fairground scene and reads back from the event log what came of it.
 * answerOnce looks the scene up in a table of special ways to answer, and a scene that is not
 * listed is played by dragging the next item to its place. All moves go through the input driver
 * at an object's tap point, so the game sees them as touches. The log readers cover only what has
 * happened since the test last cleared the events.
 */
#include "tests/fairground/fair_play.h"

#include <functional>
#include <map>

#include "minigames/fairground/haunted_house_manager.h"
#include "minigames/fairground/knock_duck_manager.h"
#include "minigames/fairground/match_cards_manager.h"
#include "minigames/fairground/toy_grid_manager.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"
#include "platform/ui/picture.h"
#include "tests/support/kit.h"

namespace fair {

using zb::Object;
using zb::test::World;

void dragTo(World& w, Object& item, const zb::Vec3& to) {
    zb::InputDriver(w.engine(), World::kStep).drag(zb::tapPoint(item), to);
}
// The target's tap point is worked out before the drag begins, so a target that moves meanwhile is
// not followed.
void dragOnto(World& w, Object& item, Object& onto) { dragTo(w, item, zb::tapPoint(onto)); }
void tapObject(World& w, Object& o) { zb::InputDriver(w.engine(), World::kStep).tap(zb::tapPoint(o)); }

namespace {

// Lets the pair before go, then taps two items of one kind (letters or toys). Handles, not
// pointers: a tap may run frames (a patient child waits before it) in which items go.
template <class Item>
bool tapPair(World& w, std::string Item::*kind, float pause) {
    // Runs before the items are looked up, so that whatever the last pair set going has time to
    // finish and the search sees the result.
    w.advance(pause);
    std::map<std::string, std::vector<zb::Weak<Object>>> byKind;
    w.engine().forEachObject([&](Object& o) {
        if (auto* it = o.get<Item>(); it && o.isActiveInTree()) byKind[it->*kind].emplace_back(&o);
    });
    // The map is sorted by kind, so the choice is repeatable: with one "a", two "c" and two "d"
    // showing, both "c" are tapped.
    for (auto& [k, objs] : byKind)
        if (objs.size() >= 2) {
            for (size_t i = 0; i < 2; ++i)
                if (Object* o = objs[i].get()) tapObject(w, *o);
            return true;
        }
    return false;
}

// True means the button was found and tapped, not that the game took the tap as right.
bool tapOp(World& w, const std::string& op) {
    Object* b = w.find("button:" + op);
    if (!b) return false;
    tapObject(w, *b);
    return true;
}

}  // namespace

bool answerOnce(World& w, const std::string& scene) {
    // Built once and shared by all worlds, which is why each entry takes the world as an argument
    // and captures nothing.
    static const std::map<std::string, std::function<bool(World&)>> kAnswers = {
        {"KnockDuck",
         [](World& w) {
             auto* m = w.get("GameController").get<KnockDuck_Manager>();
             // The colour is read afresh on each call, so the duck tapped fits the current round.
             Object* duck = w.find("KnockDuck_Tapped[myColour=" + m->winningColour + "]");
             if (!duck) return false;
             tapObject(w, *duck);
             return true;
         }},
        {"FairgroundWhatTime", [](World& w) { return tapOp(w, "CorrectAnswer"); }},
        {"Rollacoaster", [](World& w) { return tapOp(w, "CorrectAnswerPressed"); }},
        {"HauntedHouse",
         [](World& w) {
             auto* m = w.get("GameController").get<HauntedHouse_Manager>();
             if (!tapOp(w, "StartPressed")) return false;
             // Waits out the flashes. For 3 this is 0.5 + 4 + 1.1 = 5.6 s: the last flash is at
             // 4.5 s, the answers come at 5.5 s, and 0.1 s is spare. Any sooner and there is no
             // answer button to tap.
             w.advance(0.5 + 2.0 * (m->winningNumber - 1) + 1.1);
             return tapOp(w, "CorrectAnswerPressed");
         }},
        {"AlphabetBears",
         [](World& w) {
             for (char l = 'a'; l <= 'h'; ++l) {
                 std::string s(1, l);
                 if (!w.find("button:Upper_" + s)) continue;
                 w.advance(0.1);
                 // The small letter is tapped only if the capital was, as && stops at the first
                 // false.
                 return tapOp(w, "Upper_" + s) && tapOp(w, "Lower_" + s);
             }
             return false;
         }},
        {"Balloon",
         [](World& w) {
             for (const char* c : {"Red", "Blue", "Green", "Yellow", "Pink"}) {
                 Object* balloon = w.find(std::string("button:") + c + "IglooPressed");
                 // A painted balloon is still there; one counts once, so skip the painted ones.
                 auto* p = balloon ? balloon->get<zb::Picture>() : nullptr;
                 // find(...) == 0 asks whether the name begins with that folder. A null p covers
                 // both a missing balloon and one without a picture.
                 if (!p || p->textureName().find("Textures/Baloons/") == 0) continue;
                 return tapOp(w, std::string(c) + "BrushPressed") && tapOp(w, std::string(c) + "IglooPressed");
             }
             return false;
         }},
        {"MatchCards", [](World& w) { return tapPair(w, &MatchCard_Properties::letter, 0.8f); }},
        {"ToyGrid", [](World& w) { return tapPair(w, &ToyGrid_Properties::toyType, 0.7f); }},
    };
    auto it = kAnswers.find(scene);
    if (it != kAnswers.end()) return it->second(w);
    // Reached by the drag games, such as CottonCandy, Stuntman and MakeClown. With no item left to
    // place, the answer is false.
    auto [item, surface] = zb::test::nextDrop(w);
    if (!item) return false;
    dragOnto(w, *item, *surface);
    return true;
}

std::vector<double> winTimes(const World& w) {
    std::vector<double> out;
    for (auto& e : w.events)
        if (e.ev == "call" && (e.str("op") == "WinDance" || e.str("op") == "WinDanceWren")) out.push_back(e.t);
    return out;
}

std::vector<double> lineTimes(const World& w, const std::string& folder) {
    std::vector<double> out;
    // rfind with position 0 tests for a prefix, so "Lines/TryAgain/" matches every clip in that
    // folder. Clips from sources other than the app's voice are not counted.
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("source") == "AppObject/Voice" && e.str("clip").rfind(folder, 0) == 0)
            out.push_back(e.t);
    return out;
}

std::vector<zb::Vec3> spawnsOf(const World& w, const std::string& templatePath) {
    std::vector<zb::Vec3> out;
    for (auto& e : w.events)
        if (e.ev == "spawn" && e.str("template") == templatePath) {
            // A spawn without a usable position still adds an entry, so the size of the result is
            // the number of spawns. Only x and y are read; z is set to 0.
            const zb::Value* p = e.field("pos");
            zb::Vec3 v;
            if (p && p->isArray() && p->items.size() >= 2) v = {float(p->items[0].number), float(p->items[1].number), 0};
            out.push_back(v);
        }
    return out;
}

}  // namespace fair
