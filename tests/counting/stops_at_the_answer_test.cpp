// The games that count aloud or flash before the child answers: the right answer ends every
// count, flash and beep at once, also in the middle of a count started again; a count started
// while one runs starts over instead of running twice (the polar bear's count-again and start).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/arctic/polar_bear_manager.h"
#include "tests/counting/counting_kit.h"
#include "tests/support/trace_queries.h"

namespace {

struct CountingQuiz {
    std::string scene;
    std::string start;                 // selector of the start button
    std::vector<std::string> sounds;   // sources whose plays belong to the count
    std::vector<std::string> flashes;  // objects switched on and off by the count
    bool answersAfterCount;            // the answers show only once a count has ended
    std::string endOp;                 // the app object's call that ends the game
};

void PrintTo(const CountingQuiz& q, std::ostream* os) { *os << q.scene; }

const std::set<std::string> kCountingOps = {"NoseFlash",  "FlashOff",       "ActivateUserButtons",
                                            "FlashHeart", "HeartBeatSound", "AddDegree"};

const CountingQuiz kQuizzes[] = {
    {"PolarBear", "UI Root/Start", {"UI Root/GameController/Counting"}, {}, false, "WinDance"},
    {"HauntedHouse",
     "UI Root/Start",
     {"UI Root/GameController/Sfx", "UI Root/GameController/Narration"},
     {"UI Root/Light"},
     true,
     "WinDance"},
    {"FirePole",
     "UI Root/Start",
     {"UI Root/GameController/SoundFx", "UI Root/GameController/Narration"},
     {"UI Root/Alarm/Light"},
     true,
     "WinDance"},
    {"Rollacoaster", "button:StartButtonPressed", {"UI Root/GameController/Narration"}, {}, false, "WinDance"},
    {"HeartBeat", "UI Root/Start", {"GameController/SoundFx"}, {}, false, "UserCompletedAMiniGame"},
};

class CountingQuizzes : public ::testing::TestWithParam<CountingQuiz> {};

bool shown(counting::World& w, const std::string& selector) {
    zb::Object* o = w.find(selector);
    return o && o->isActiveInTree();
}

TEST_P(CountingQuizzes, TheRightAnswerStopsTheCountAtOnce) {
    const CountingQuiz& q = GetParam();
    auto w = counting::open(q.scene, true, 3);
    const std::string right = "button:CorrectAnswerPressed";
    w->tap(q.start);
    if (q.answersAfterCount) {
        for (int i = 0; i < 30 * 60 && !shown(*w, right); ++i) w->frame();
        ASSERT_TRUE(shown(*w, right)) << "the answers show after the count";
        w->tap(q.start);  // count again
    }
    w->advance(2.6);  // in the middle of the count
    w->tap(right);
    const double answered = w->engine().now();
    w->advance(12);

    for (auto& e : w->events) {
        if (e.t <= answered + 1e-6) continue;
        if (e.ev == "scene") break;  // the next game has its own counts
        if (e.ev == "play") {
            EXPECT_TRUE(std::find(q.sounds.begin(), q.sounds.end(), e.str("source")) == q.sounds.end())
                << e.str("clip") << " on " << e.str("source") << " at " << e.t - answered << " s after the answer";
            EXPECT_NE(e.str("clip").rfind("Lines/Numbers/", 0), 0u)
                << "a number " << e.t - answered << " s after the answer";
            EXPECT_NE(e.str("clip"), "SoundFx/magic-chime-01") << "a counting chime after the answer";
        }
        if (e.ev == "active") {
            EXPECT_TRUE(std::find(q.flashes.begin(), q.flashes.end(), e.str("object")) == q.flashes.end())
                << "a flash " << e.t - answered << " s after the answer";
        }
        if (e.ev == "call") {
            EXPECT_FALSE(kCountingOps.count(e.str("op"))) << e.str("op") << " after the answer";
        }
    }
    EXPECT_EQ(w->count("call", "op", q.endOp), 1) << "the game ends once";
}

INSTANTIATE_TEST_SUITE_P(All, CountingQuizzes, ::testing::ValuesIn(kQuizzes),
                         [](const auto& info) { return info.param.scene; });

// The numbers the polar bear's counting voice says, in order.
std::vector<std::string> counted(const counting::World& w) {
    return zb::test::oneShotsOn(w, "UI Root/GameController/Counting");
}

std::vector<std::string> oneToN(int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back("Lines/Numbers/" + std::to_string(i));
    return out;
}

TEST(PolarBear, CountAgainThenStartGivesOneCount) {
    auto w = counting::open("PolarBear", true, 2);
    const int teeth = w->get("UI Root/GameController").get<PolarBearManager>()->winningNum;
    w->tap("UI Root/CountAgain");
    w->advance(0.5);
    w->tap("UI Root/Start");
    w->advance(2.0 * teeth + 1);
    auto said = counted(*w);
    // The count-again press said "1" before the start began again from "1".
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "Lines/Numbers/1");
    EXPECT_EQ(std::vector<std::string>(said.begin() + 1, said.end()), oneToN(teeth))
        << "one count after start, not two side by side";
    EXPECT_FALSE(w->get("UI Root/GameController").get<PolarBearManager>()->counting()) << "the count has ended";

    // Counting again after it ended counts once more, and the right answer in it stops it.
    w->clearEvents();
    w->tap("UI Root/CountAgain");
    w->advance(2.5);
    EXPECT_TRUE(w->get("UI Root/GameController").get<PolarBearManager>()->counting());
    w->tap("button:CorrectAnswerPressed");
    EXPECT_FALSE(w->get("UI Root/GameController").get<PolarBearManager>()->counting()) << "stopped at once";
    w->advance(6);
    EXPECT_EQ(counted(*w), oneToN(2)) << "nothing counted after the right answer";
}

}  // namespace
