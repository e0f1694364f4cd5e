// What counts once in the arctic games: an igloo brick put back on its place is not a new brick,
// a coloured lolly tapped again is not a new lolly, and the bear and fish quizzes ask for their
// dance once however often the right answer is tapped. Without these a child could win by
// repeating one answer, or start the dance twice.
#include <gtest/gtest.h>

#include <functional>

#include "minigames/arctic/fix_igloo_manager.h"
#include "minigames/arctic/lollies_flavour_manager.h"
#include "tests/arctic/arctic_play.h"

namespace {

using namespace arctic;

struct Repeat {
    const char* scene;
    std::function<void(World&)> answer;  // one right answer, by input
    std::function<int(World&)> counted;  // how often it counted
};

const Repeat kRepeats[] = {
    {"FixIgloo", [](World& w) { w.drag("UI Root/Board/piece_blue", "UI Root/Board/place_blue"); },
     [](World& w) { return manager<FixIgloo_Manager>(w).score; }},
    {"LolliesFlavour", [](World& w) { w.tap("UI Root/Lollies/heart"); },  // red is the paint at the start
     [](World& w) { return manager<LolliesFlavour_Manager>(w).score; }},
    {"PolarBear", [](World& w) { w.tap("UI Root/Answers/answer0"); },
     [](World& w) { return static_cast<int>(zb::test::callTimes(w, "WinDance").size()); }},
    {"Fish", [](World& w) { w.tap("UI Root/Answers/answer0"); },
     [](World& w) { return static_cast<int>(zb::test::callTimes(w, "WinDanceWren").size()); }},
};

void PrintTo(const Repeat& r, std::ostream* os) { *os << r.scene; }

class ArcticCountsOnce : public ::testing::TestWithParam<Repeat> {};

TEST_P(ArcticCountsOnce, TheSameRightAnswerFourTimesCountsOnce) {
    const Repeat& r = GetParam();
    World w;
    ASSERT_TRUE(w.load(r.scene));
    for (int i = 0; i < 4; ++i) {
        r.answer(w);
        w.advance(0.5);
    }
    w.advance(3);
    EXPECT_EQ(r.counted(w), 1) << "a repeated answer is not a new one";
    if (std::string(r.scene) == "FixIgloo" || std::string(r.scene) == "LolliesFlavour") {
        EXPECT_EQ(w.count("call", "op", "EndGame"), 0) << "one answer four times does not win";
    }
}

INSTANTIATE_TEST_SUITE_P(Mends, ArcticCountsOnce, ::testing::ValuesIn(kRepeats),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(FixIgloo, APlacedBrickSitsOnItsSpotAndCanBeMovedAgain) {
    World w;
    ASSERT_TRUE(w.load("FixIgloo"));
    w.drag("UI Root/Board/piece_blue", "UI Root/Board/place_blue");
    zb::Object& piece = w.get("UI Root/Board/piece_blue");
    EXPECT_EQ(piece.localPosition(), (zb::Vec3{-273, 144, 0})) << "the blue brick's spot";
    w.dragTo("UI Root/Board/piece_blue", {-560, 300, 0});
    EXPECT_NE(piece.localPosition(), (zb::Vec3{-273, 144, 0})) << "a placed brick can still be picked up";
    w.drag("UI Root/Board/piece_blue", "UI Root/Board/place_blue");
    EXPECT_EQ(piece.localPosition(), (zb::Vec3{-273, 144, 0})) << "put back, it snaps again";
    EXPECT_EQ(manager<FixIgloo_Manager>(w).score, 1);
}

}  // namespace
