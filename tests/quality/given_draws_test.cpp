// The random draws of the games, pinned to the numbers the games are given (written here, never
// read from the code under test): over enough seeds every value of a drawn range comes up and
// nothing outside it, every letter of a drawn set comes up, and every quiz's answer shuffle moves
// the right answer to more than one place.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "platform/core/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "tests/support/kit.h"
#include "tests/support/solvers.h"

namespace {

using zb::test::World;

constexpr std::uint64_t kMostSeeds = 300;  // a draw that has not shown every value by then is wrong

// A field of the manager on "GameController" by its bound name, as the scene would write it.
zb::Value managerField(World& w, const std::string& type, const std::string& field) {
    zb::Component* m = w.get("GameController").componentOfType(type);
    if (!m) throw std::runtime_error("no " + type + " on GameController");
    auto* f = m->type()->field(field);
    if (!f) throw std::runtime_error(type + " binds no field " + field);
    return f->get(*m);
}

// The first whole number in a text ("Add 4 LOGS To The Fire" -> 4), or -1.
int firstNumber(const std::string& text) {
    auto at = text.find_first_of("0123456789");
    return at == std::string::npos ? -1 : std::stoi(text.substr(at));
}

struct NumberDraw {
    std::string scene;
    std::string type;   // the manager's type
    std::string field;  // where it keeps the drawn number ("" = read the first number of `label`)
    int fewest, most;   // both included
    std::string label;  // a label field of the manager whose text shows the number
    std::string pack;   // with `levelOff`: the pack folder of a copy with levelNormal off
    bool levelOff = false;
    NumberDraw(std::string scene, std::string type, std::string field, int fewest, int most, std::string label = "",
               std::string pack = "", bool levelOff = false)
        : scene(std::move(scene)),
          type(std::move(type)),
          field(std::move(field)),
          fewest(fewest),
          most(most),
          label(std::move(label)),
          pack(std::move(pack)),
          levelOff(levelOff) {}
};

void PrintTo(const NumberDraw& d, std::ostream* os) { *os << d.scene << (d.levelOff ? " (easy)" : ""); }

int drawnNumber(World& w, const NumberDraw& d) {
    if (!d.field.empty()) return static_cast<int>(managerField(w, d.type, d.field).number);
    const std::string path = managerField(w, d.type, d.label).text;
    return firstNumber(zb::test::labelText(w, path));
}

class DrawnNumbers : public testing::TestWithParam<NumberDraw> {};

TEST_P(DrawnNumbers, EveryNumberOfTheGivenRangeComesUpAndNothingElse) {
    const NumberDraw& d = GetParam();
    std::set<int> want, seen;
    for (int n = d.fewest; n <= d.most; ++n) want.insert(n);
    for (std::uint64_t seed = 1; seed <= kMostSeeds && seen != want; ++seed) {
        World::Options o = d.levelOff ? zb::test::withFlag(d.pack, d.scene, "levelNormal", false) : World::Options{};
        o.seed = seed;
        World w(o);
        ASSERT_TRUE(w.load(d.scene));
        const int n = drawnNumber(w, d);
        ASSERT_TRUE(want.count(n)) << d.scene << " drew " << n << " with seed " << seed << ", outside " << d.fewest << ".."
                                   << d.most;
        seen.insert(n);
    }
    EXPECT_EQ(seen, want) << d.scene << ": every number from " << d.fewest << " to " << d.most << " can be drawn";
}

INSTANTIATE_TEST_SUITE_P(
    Games, DrawnNumbers,
    testing::Values(NumberDraw{"Lamps", "Lamps_Manager", "targetScore", 4, 8},
                    NumberDraw{"CleanKids", "CleanKids_Manager", "winningNumber", 4, 10},
                    NumberDraw{"CleanKids", "CleanKids_Manager", "winningNumber", 3, 6, "", "trucks", true},
                    NumberDraw{"FirePole", "FirePole_Manager", "winningNumber", 3, 10},
                    NumberDraw{"HauntedHouse", "HauntedHouse_Manager", "winningNumber", 3, 10},
                    NumberDraw{"Rollacoaster", "Rollacoaster_Manager", "winningNumber", 4, 10},
                    NumberDraw{"TapEgg", "TapEgg_Manager", "winningNumber", 4, 9},
                    NumberDraw{"CleanDino", "CleanDino_Manager", "winningNumber", 4, 9},
                    NumberDraw{"CampFire", "CampFire_Manager", "", 2, 6, "userMessage"},
                    NumberDraw{"FeedSweet", "FeedSweet_Manager", "winningNumber", 3, 10},
                    NumberDraw{"Chair", "Chair_Manager", "winningNumber", 1, 9},
                    NumberDraw{"HeartBeat", "HeartBeat", "numberOfFlashesRequired", 3, 10},
                    NumberDraw{"DoctorWhatTime", "WhatTime", "winningTime", 1, 11},
                    NumberDraw{"DizzyStars", "DizzyStars", "winningNumber", 3, 7},
                    NumberDraw{"MakeDrink", "MakeDrink_Manager", "requiredIce", 2, 10},
                    NumberDraw{"Marshmellow", "Marshmellow_Manager", "requiredMarshmellows", 3, 7},
                    NumberDraw{"SnowFlake", "SnowFlake_Manager", "winningNumber", 3, 10},
                    NumberDraw{"PolarBear", "PolarBearManager", "teethToRemove", 1, 5},
                    NumberDraw{"Thermometer", "Thermometer_Manager", "winningNumber", 3, 10},
                    NumberDraw{"Fish", "Fish_Manager", "numberOfFishInBowl", 2, 6}),
    [](const testing::TestParamInfo<NumberDraw>& info) { return info.param.scene + (info.param.levelOff ? "_easy" : ""); });

struct LetterDraw {
    std::string scene;
    std::string type;
    std::set<std::string> letters;  // the letters the game draws from
};

void PrintTo(const LetterDraw& d, std::ostream* os) { *os << d.scene; }

class DrawnLetters : public testing::TestWithParam<LetterDraw> {};

TEST_P(DrawnLetters, EveryLetterOfTheGivenSetComesUpAndNoOther) {
    const LetterDraw& d = GetParam();
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= kMostSeeds && seen != d.letters; ++seed) {
        World::Options o;
        o.seed = seed;
        World w(o);
        ASSERT_TRUE(w.load(d.scene));
        const std::string shown = zb::test::labelText(w, managerField(w, d.type, "letterDisplay").text);
        ASSERT_TRUE(d.letters.count(shown)) << d.scene << " asked for \"" << shown << "\" with seed " << seed;
        seen.insert(shown);
    }
    EXPECT_EQ(seen, d.letters) << d.scene << ": every letter of its set can be asked first";
}

INSTANTIATE_TEST_SUITE_P(
    Games, DrawnLetters,
    testing::Values(LetterDraw{"VolcanoAlpha", "VolcanoAlpha_Manager", {"a", "b", "c", "d", "f", "g", "h"}},
                    LetterDraw{"FlyingDinoAlpha", "FlyingDinoAlpha_Manager", {"z", "p", "r", "u", "n", "t", "h"}}),
    [](const testing::TestParamInfo<LetterDraw>& info) { return info.param.scene; });

// Where the button bound to the right answer stands when the scene has started (active or not).
zb::Vec3 rightAnswerPlace(World& w, const std::string& op) {
    zb::Object* found = nullptr;
    w->forEachObject([&](zb::Object& o) {
        auto* b = o.get<zb::Button>();
        if (found || !b) return;
        for (auto& binding : b->bindings)
            if (binding.op == op) found = &o;
    });
    if (!found) throw std::runtime_error("no button bound to " + op);
    return found->worldPosition();
}

struct Shuffle {
    std::string scene;
    std::string rightOp;  // the operation the right answer's button calls
};

void PrintTo(const Shuffle& s, std::ostream* os) { *os << s.scene; }

class AnswerShuffles : public testing::TestWithParam<Shuffle> {};

TEST_P(AnswerShuffles, TheRightAnswerDoesNotAlwaysStandInOnePlace) {
    const Shuffle& s = GetParam();
    std::set<std::pair<int, int>> places;
    for (std::uint64_t seed = 1; seed <= 12 && places.size() < 2; ++seed) {
        World::Options o;
        o.seed = seed;
        World w(o);
        ASSERT_TRUE(w.load(s.scene));
        const zb::Vec3 p = rightAnswerPlace(w, s.rightOp);
        places.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
    }
    EXPECT_GE(places.size(), 2u) << s.scene << ": the answers are shuffled, so the right one moves between seeds";
}

INSTANTIATE_TEST_SUITE_P(
    Quizzes, AnswerShuffles,
    testing::Values(Shuffle{"FirePole", "CorrectAnswerPressed"}, Shuffle{"HauntedHouse", "CorrectAnswerPressed"},
                    Shuffle{"Rollacoaster", "CorrectAnswerPressed"}, Shuffle{"Chair", "CorrectAnswerPressed"},
                    Shuffle{"HeartBeat", "CorrectAnswerPressed"}, Shuffle{"DoctorWhatTime", "CorrectAnswer"},
                    Shuffle{"PolarBear", "CorrectAnswerPressed"}, Shuffle{"Thermometer", "CorrectAnswerPressed"},
                    Shuffle{"Fish", "CorrectAnswerPressed"}),
    [](const testing::TestParamInfo<Shuffle>& info) { return info.param.scene; });

}  // namespace

namespace {

// Games that draw one of several lines on each answer: over a few seeds, each line is heard by its
// name, and nothing else from its folder.
struct LineDraw {
    std::string scene;
    std::string folder;           // where the drawn lines live
    std::set<std::string> lines;  // the lines the game draws from
};

void PrintTo(const LineDraw& d, std::ostream* os) { *os << d.scene; }

class DrawnLines : public testing::TestWithParam<LineDraw> {};

TEST_P(DrawnLines, EveryLineOfTheDrawIsHeardByName) {
    const LineDraw& d = GetParam();
    std::set<std::string> heard;
    for (std::uint64_t seed = 1; seed <= 20 && heard != d.lines; ++seed) {
        World::Options o;
        o.seed = seed;
        World w(o);
        ASSERT_TRUE(w.load(d.scene));
        ASSERT_TRUE(zb::test::solveScene(w, d.scene)) << d.scene << " is won with seed " << seed;
        for (auto& e : w.events) {
            if (e.ev != "play" || e.str("clip").rfind(d.folder, 0) != 0) continue;
            ASSERT_TRUE(d.lines.count(e.str("clip"))) << d.scene << " played " << e.str("clip");
            heard.insert(e.str("clip"));
        }
    }
    EXPECT_EQ(heard, d.lines) << d.scene << ": each of its lines can be drawn";
}

INSTANTIATE_TEST_SUITE_P(Games, DrawnLines,
                         testing::Values(LineDraw{"CottonCandy",
                                                  "Lines/Misc/",
                                                  {"Lines/Misc/delicous", "Lines/Misc/yummy", "Lines/Misc/yummyTummy"}},
                                         LineDraw{"FeedSweet",
                                                  "Lines/Games/Yummy/",
                                                  {"Lines/Games/Yummy/yummyForThe", "Lines/Games/Yummy/yummy",
                                                   "Lines/Games/Yummy/mmm"}}),
                         [](const testing::TestParamInfo<LineDraw>& info) { return info.param.scene; });

}  // namespace
