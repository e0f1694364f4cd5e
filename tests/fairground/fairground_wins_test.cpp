// The sixteen fairground games won on their real scenes by real input, as one table of what
// differs between them: how many right answers win, which win is asked for and how long after
// the last answer, when the praise comes (or that it never does), and whether the winning
// answer is praised too. Every game asks for its win exactly once, also when right answers go
// on after the target.
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/fairground/fix_clock_manager.h"
#include "minigames/fairground/knock_duck_manager.h"
#include "tests/fairground/fair_play.h"
#include "tests/support/kit.h"

namespace {

struct Rules {
    const char* scene;
    int level;    // levelNormal: 1 on, 0 off, -1 the scene has none
    int answers;  // right answers to the win; 0: as many as the knock-duck manager asks for
    const char* winOp;
    double winDelay;     // seconds from the last answer to the win request
    double praiseDelay;  // seconds from the first answer to its praise line; < 0: never praised
    bool praiseAtLast;   // the winning answer is praised too
};

const Rules kRules[] = {
    {"AnimalFaceCount", -1, 4, "WinDance", 0.5, 0.5, false},
    {"CottonCandy", -1, 8, "WinDance", 1.8, -1, false},
    {"FixClock", 1, 12, "WinDance", 0.5, 0, false},
    {"FixClock", 0, 6, "WinDance", 0.5, 0, false},
    {"Stuntman", -1, 4, "WinDance", 5.0, 0.8, true},
    {"KnockDuck", -1, 0, "WinDance", 0.8, 0.8, false},
    {"MakeClown", -1, 8, "WinDance", 1.0, 1.0, false},
    {"MatchToys", -1, 10, "WinDanceWren", 0.7, 0.7, false},
    {"PadlockEscape", -1, 6, "WinDance", 1.2, 1.0, false},
    {"ShapeToBoard", -1, 7, "WinDance", 0.5, 0.8, false},
    {"FairgroundWhatTime", -1, 1, "WinDance", 1.0, -1, false},
    {"AlphabetBears", -1, 8, "WinDance", 0.7, 1.0, false},
    {"Balloon", -1, 5, "WinDanceWren", 1.4, 1.4, false},
    {"MatchCards", -1, 8, "WinDance", 0.7, 0.7, false},
    {"ToyGrid", -1, 6, "WinDance", 0.6, 0.6, false},
    {"HauntedHouse", -1, 1, "WinDance", 0.5, -1, false},
    {"Rollacoaster", -1, 1, "WinDance", 0.8, -1, false},
};

std::string name(const Rules& r) { return std::string(r.scene) + (r.level < 0 ? "" : r.level ? " (normal)" : " (easy)"); }

void setLevel(zb::test::World& w, const Rules& r) {
    if (r.level < 0) return;
    auto* m = w.get("GameController").get<FixClock_Manager>();
    m->levelNormal = r.level == 1;
    m->started();  // the target is fixed when the scene starts
}

int answersToWin(zb::test::World& w, const Rules& r) {
    return r.answers ? r.answers : w.get("GameController").get<KnockDuck_Manager>()->winningScore;
}

std::vector<double> after(const std::vector<double>& times, double t0) {
    std::vector<double> out;
    for (double t : times)
        if (t >= t0 - 1e-6) out.push_back(t - t0);
    return out;
}

}  // namespace

TEST(FairgroundWins, EachGameIsWonByItsOwnRulesAndAsksForTheWinOnce) {
    for (const Rules& r : kRules) {
        SCOPED_TRACE(name(r));
        zb::test::World w;
        ASSERT_TRUE(w.load(r.scene));
        setLevel(w, r);
        w.advance(6);  // the spoken instruction has ended
        w.clearEvents();
        int n = answersToWin(w, r);
        double first = 0, last = 0;
        for (int i = 1; i <= n; ++i) {
            ASSERT_TRUE(fair::answerOnce(w, r.scene)) << "right answer " << i << " of " << n;
            (i == 1 ? first : last) = w->now();
            if (i == 1) last = first;
            EXPECT_TRUE(fair::winTimes(w).empty()) << "no win before the target, after answer " << i;
            if (i == 1 && n > 1) {
                w.advance(r.praiseDelay < 0 ? 2 : r.praiseDelay + 0.3);
                auto praise = after(fair::lineTimes(w, "Lines/Congrats/"), first);
                if (r.praiseDelay < 0) {
                    EXPECT_TRUE(praise.empty()) << "this game never praises";
                } else {
                    ASSERT_EQ(praise.size(), 1u) << "the first answer is praised";
                    EXPECT_NEAR(praise[0], r.praiseDelay, 0.02) << "the game's own praise delay";
                }
            } else if (i < n) {
                w.advance(std::max(r.praiseDelay, 0.0) + 2.5);  // this answer's praise has come and gone
            }
        }
        w.advance(r.winDelay + 0.5);
        auto wins = after(fair::winTimes(w), last);
        ASSERT_EQ(wins.size(), 1u) << "one win request";
        EXPECT_NEAR(wins[0], r.winDelay, 0.02) << "the game's own delay before its win";
        EXPECT_EQ(w.count("call", "op", r.winOp), 1);
        int praisedAfterLast = static_cast<int>(after(fair::lineTimes(w, "Lines/Congrats/"), last).size());
        EXPECT_EQ(praisedAfterLast > 0, r.praiseAtLast) << "whether the winning answer is praised";

        // Whatever right answers are left keep the game going but never ask for the win again.
        for (int extra = 0; extra < 8 && fair::answerOnce(w, r.scene); ++extra) w.advance(0.3);
        for (const char* op : {"CorrectAnswer", "CorrectAnswerPressed"})
            if (zb::Object* again = w.find(std::string("button:") + op)) fair::tapObject(w, *again);
        w.advance(2);
        EXPECT_EQ(fair::winTimes(w).size(), 1u) << "answers after the target ask for no second win";
    }
}

// Played as a patient child plays (every line can be heard before the next answer): one praise
// an answer below the target in a game that praises, and one more for the winning answer where
// the game praises that too.
TEST(FairgroundWins, APatientChildHearsThePraiseOfEveryAnswer) {
    for (const Rules& r : kRules) {
        SCOPED_TRACE(name(r));
        zb::test::World w;
        ASSERT_TRUE(w.load(r.scene));
        setLevel(w, r);
        const int n = answersToWin(w, r);
        zb::test::actPatiently(w, 1.5);
        for (int i = 1; i <= n; ++i) ASSERT_TRUE(fair::answerOnce(w, r.scene)) << "right answer " << i << " of " << n;
        zb::test::stopActingPatiently(w);
        w.advance(r.winDelay + 3);
        const int praised = r.praiseDelay < 0 ? 0 : n - 1 + (r.praiseAtLast ? 1 : 0);
        EXPECT_EQ(zb::test::praises(w), praised) << "one praise an answer the game praises";
    }
}
