// What the games ask reaches the play record: each game that asks the child for a letter, a
// number, a colour or a shape, played to its win through real input on its real scene, leaves
// answers of that kind in the day's asked counts (the parents' "what went well" list).
#include <gtest/gtest.h>

#include "shell/play_recorder.h"
#include "shell/play_summary.h"
#include "tests/settings/settings_world.h"
#include "tests/support/solvers.h"

namespace {

enum Kind { Letter = 0, Number = 1, Colour = 2, Shape = 3 };

struct AskingGame {
    const char* scene;
    Kind kind;
};

const AskingGame kGames[] = {
    {"VolcanoAlpha", Letter},   {"FlyingDinoAlpha", Letter}, {"AlphaEgg", Letter},     {"AlphabetFlags", Letter},
    {"AlphabetBears", Letter},  {"AlphabetBooks", Letter},   {"BreakByColor", Colour}, {"KnockDuck", Colour},
    {"PaintDino", Colour},      {"FootPrint", Colour},       {"ColourBoard", Colour},  {"PaintIgloo", Colour},
    {"LolliesFlavour", Colour}, {"Balloon", Colour},         {"CrayonBox", Colour},    {"PhoneGame", Number},
    {"Fish", Number},           {"PolarBear", Number},       {"Thermometer", Number},  {"FairgroundWhatTime", Number},
    {"DoctorWhatTime", Number}, {"FirePole", Number},        {"HauntedHouse", Number}, {"Chair", Number},
    {"Rollacoaster", Number},   {"HeartBeat", Number},       {"NumberBooks", Number},  {"ShapeCards", Shape},
    {"ShipShapes", Shape},      {"ShapeBoard", Shape},       {"DinoShapes", Shape},    {"Lamps", Number},
    {"MatchBlocks", Colour},    {"Skate", Colour},
};

int answersOfKind(int kind) {
    const DayRecord* day = PlayRecorder::Instance()->record().findDay(PlayRecorder::Instance()->today());
    int n = 0;
    if (day)
        for (auto& [what, tally] : day->asked)
            if (askedKind(what) == kind) n += tally.asked;
    return n;
}

}  // namespace

TEST(AskedKinds, EachAskingGamePlayedToItsWinCountsAnswersOfItsKind) {
    settingstest::SettingsWorld w;  // one run, the games one after another, as a child plays them
    for (const AskingGame& g : kGames) {
        SCOPED_TRACE(g.scene);
        ASSERT_TRUE(w.load(g.scene));
        w.clearEvents();  // the last game's win is not this one's
        ASSERT_NE(PlayRecorder::Instance(), nullptr);
        const int before = answersOfKind(g.kind);
        ASSERT_TRUE(zb::test::solveScene(w, g.scene));
        EXPECT_GT(answersOfKind(g.kind), before);
    }
}
