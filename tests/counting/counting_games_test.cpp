// Every game that asks for a number of things: the spoken task holds the number the sign asks
// for, on each level where the levels differ; the count stops at that number (one more item is
// not counted and stays in sight where it was, or goes back there when dragged; the count label
// never passes it) and the end comes once.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/vec.h"
#include "tests/counting/counting_kit.h"

namespace {

using counting::Action;

struct CountingGame {
    std::string scene;
    std::string sign;        // the label that asks for the number
    std::string countLabel;  // the label that counts ("" = none)
    std::string narration;   // the source that speaks the task
    std::string before;      // the task's line just before the number
    Action add;
    std::string endOp;  // the app object's call that ends the game
    bool levelsDiffer = false;
};

void PrintTo(const CountingGame& g, std::ostream* os) { *os << g.scene; }

const std::string kGc = "GameController/Narration", kUiGc = "UI Root/GameController/Narration";
const std::string kTasks = "Lines/UserMessages/Count/";

const CountingGame kGames[] = {
    {"Lamps",
     "UI Root/Message",
     "",
     kGc,
     "Lines/UserMessages/Halloween_tap number lamps to turn them on_1",
     {"Lamps_lamp", "", ""},
     "WinDance"},
    {"Torch", "UI Root/Message", "", kGc, "Lines/UserMessages/3_1_TapOnTorches", {"Torch_On", "", ""}, "WinDance"},
    {"SheepShear",
     "UI Root/Message",
     "UI Root/ScoreBoard/Score",
     kGc,
     "Lines/UserMessages/6_1_TapOnSheep",
     {"SheepTapped", "", ""},
     "WinDance"},
    {"FeedBodo",
     "UI Root/Message",
     "UI Root/CounterBubble/Counter",
     kGc,
     "Lines/UserMessages/4_FeedBodo",
     {"Custom_Drag", "UI Root/Bodo", ""},
     "WinDance"},
    {"TapEgg", "UI Root/Message", "", kUiGc, "Lines/UserMessages/1_1_TapEggs", {"TapEgg_EggTapped", "", ""}, "WinDance"},
    {"CleanDino",
     "UI Root/Message",
     "",
     kUiGc,
     "Lines/UserMessages/2_1_TapDinosaurClean",
     {"CleanDino_Tapped", "", ""},
     "WinDance"},
    {"CleanKids",
     "UI Root/Message",
     "",
     kUiGc,
     "Lines/UserMessages/Pirates_Tap_kids to clean them_1",
     {"CleanKids_Tapped", "", ""},
     "WinDance",
     true},
    {"CampFire",
     "UI Root/UserMessage",
     "UI Root/ScoreText",
     kGc,
     kTasks + "CampFire_1",
     {"DragFireLog", "UI Root/FirePit", ""},
     "WinDanceWren"},
    {"FeedSweet",
     "UI Root/GameMessage",
     "UI Root/ScoreLabel",
     kGc,
     kTasks + "FeedSweet_1",
     {"Drag_Sweets", "UI Root/Patient", ""},
     "UserCompletedAMiniGame"},
    {"DizzyStars",
     "UI Root/GameMessage",
     "",
     kGc,
     kTasks + "DizzyStars_1",
     {"Button", "", "UI Root/Stars"},
     "UserCompletedAMiniGame"},
    {"MakeDrink",
     "UI Root/Message",
     "UI Root/Count",
     kUiGc,
     kTasks + "MakeDrink_1",
     {"Drag_iceCube", "UI Root/Glass", ""},
     "WinDance"},
    {"Marshmellow",
     "UI Root/Message",
     "",
     kUiGc,
     kTasks + "Marshmellow_1",
     {"Drag_Marshmellow", "UI Root/Stick", ""},
     "WinDanceWren"},
    {"SnowFlake", "UI Root/Message", "", kUiGc, kTasks + "SnowFlake_1", {"DestroySnowFlake", "", ""}, "WinDance"},
};

class CountingGames : public ::testing::TestWithParam<CountingGame> {};

std::vector<bool> levelsOf(const CountingGame& g) {
    return g.levelsDiffer ? std::vector<bool>{true, false} : std::vector<bool>{true};
}

TEST_P(CountingGames, TheSpokenTaskSaysTheNumberTheSignAsksFor) {
    const CountingGame& g = GetParam();
    for (bool normal : levelsOf(g)) {
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(normal ? "normal" : "easy") + " seed " + std::to_string(seed));
            auto w = counting::open(g.scene, normal, seed);
            const int asked = counting::numberOn(*w, g.sign);
            ASSERT_GT(asked, 0) << "the sign writes the number asked for";
            w->advance(8);
            auto clips = counting::ownClips(*w, g.narration);
            auto at = std::find(clips.begin(), clips.end(), g.before);
            ASSERT_NE(at, clips.end()) << "the task starts by itself";
            ASSERT_NE(at + 1, clips.end());
            EXPECT_EQ(*(at + 1), "Lines/Numbers/" + std::to_string(asked)) << "the number follows the task's first words";

            // The speaker says it again, with the number.
            w->clearEvents();
            w->tap("UI Root/Speaker");
            w->advance(8);
            clips = counting::ownClips(*w, g.narration);
            EXPECT_NE(std::find(clips.begin(), clips.end(), "Lines/Numbers/" + std::to_string(asked)), clips.end())
                << "the speaker repeats the task with its number";
        }
    }
}

TEST_P(CountingGames, OneItemPastTheNumberIsNotCountedAndTheEndComesOnce) {
    const CountingGame& g = GetParam();
    for (bool normal : levelsOf(g)) {
        SCOPED_TRACE(normal ? "normal" : "easy");
        // A seed whose number leaves at least one item over.
        std::unique_ptr<counting::World> w;
        int asked = 0;
        for (std::uint64_t seed = 1; seed < 40 && !w; ++seed) {
            auto candidate = counting::open(g.scene, normal, seed);
            asked = counting::numberOn(*candidate, g.sign);
            if (g.scene == "Lamps" || counting::itemsLeft(*candidate, g.add) > asked) w = std::move(candidate);
        }
        ASSERT_TRUE(w) << "some seed leaves an item over";
        w->advance(6);  // the task has been said
        for (int i = 0; i < asked; ++i) {
            ASSERT_TRUE(counting::act(*w, g.add)) << "item " << i + 1;
            w->advance(0.3);
        }
        // One more, unless the dance took every item away with it: it is not taken.
        const int left = counting::itemsLeft(*w, g.add);
        const zb::Weak<zb::Object> extra = counting::nextItem(*w, g.add);
        const zb::Vec3 from = extra ? extra->worldPosition() : zb::Vec3{};
        if (counting::act(*w, g.add)) {
            w->advance(0.3);
            EXPECT_EQ(counting::itemsLeft(*w, g.add), left) << "the item past the number is still there to take";
            ASSERT_TRUE(extra) << "the item past the number is not used up";
            EXPECT_EQ(extra->worldPosition(), from) << "the item past the number is back where it came from";
        } else {
            EXPECT_EQ(left, 0);
        }
        if (!g.countLabel.empty()) {
            EXPECT_EQ(counting::numberOn(*w, g.countLabel), asked) << "the count label stops at the number asked for";
        }
        w->advance(2.0);
        EXPECT_EQ(w->count("call", "op", g.endOp), 1) << "the game ends once";
    }
}

INSTANTIATE_TEST_SUITE_P(All, CountingGames, ::testing::ValuesIn(kGames), [](const auto& info) { return info.param.scene; });

}  // namespace
