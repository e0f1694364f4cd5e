// The two tap-counting games as one table: the sheep and the torches each ask for a drawn
// number in three spoken steps and a sign, change the tapped item's picture and make it
// untappable; the torches count aloud with fireworks and win after 0.7 s, the sheep show the
// count on a board, have no fireworks and win at once. Nothing changes after the win.
#include <gtest/gtest.h>

#include <ostream>

#include "minigames/blocks/sheep_shear_manager.h"
#include "minigames/blocks/torch_manager.h"
#include "platform/ui/picture.h"
#include "tests/blocks/blocks_games.h"

namespace {

struct CountingGame {
    std::string scene;
    std::string item;          // selector of the items, "#n" is added
    int items;                 // items in the scene: the largest number asked for
    std::string sign;          // the sign with "%" for the number
    std::string line1, line2;  // the instruction around the number
    std::string tappedTexture;
    bool countSpoken;  // else shown on the board
    bool fireworks;
    double winDelay;
};

void PrintTo(const CountingGame& g, std::ostream* os) { *os << g.scene; }

const std::vector<CountingGame>& games() {
    static const std::vector<CountingGame> g = {
        {"SheepShear", "SheepTapped", 9, "TAP % Sheep", "Lines/UserMessages/6_1_TapOnSheep",
         "Lines/UserMessages/6_2_TapOnSheep", "Textures/SheepShear/sheep-shaved", false, false, 0},
        {"Torch", "Torch_On", 10, "Tap % Torches!", "Lines/UserMessages/3_1_TapOnTorches",
         "Lines/UserMessages/3_2_TapOnTorches", "Textures/Torches/torch_on", true, true, 0.7},
    };
    return g;
}

int asked(zb::test::World& w, const CountingGame&) {
    zb::Object& gc = w.get("GameController");
    if (auto* s = gc.get<SheepShear_Manager>()) return s->winningNumber;
    return gc.get<Torch_Manager>()->winningNumber;
}

int score(zb::test::World& w) {
    zb::Object& gc = w.get("GameController");
    if (auto* s = gc.get<SheepShear_Manager>()) return s->score;
    return gc.get<Torch_Manager>()->score;
}

std::string item(const CountingGame& g, int i) { return g.item + "#" + std::to_string(i); }

class CountingTaps : public testing::TestWithParam<CountingGame> {};

TEST_P(CountingTaps, TheNumberIsAskedForOnTheSignAndInThreeSpokenSteps) {
    const CountingGame& g = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(g.scene));
    const int n = asked(w, g);
    std::string sign = g.sign;
    sign.replace(sign.find('%'), 1, std::to_string(n));
    EXPECT_EQ(blocks::labelText(w, "UI Root/Message"), sign);
    EXPECT_TRUE(w.find(item(g, g.items))) << "enough items for the largest number";
    w.advance(8);
    auto said = blocks::playsOn(w, "GameController/Narration", false);
    ASSERT_EQ(said.size(), 3u);
    const std::string number = "Lines/Numbers/" + std::to_string(n);
    EXPECT_EQ(said[0].clip, g.line1);
    EXPECT_EQ(said[1].clip, number);
    EXPECT_EQ(said[2].clip, g.line2);
    EXPECT_NEAR(said[1].t - said[0].t, w->resources().clip(g.line1)->length, 0.02);
    EXPECT_NEAR(said[2].t - said[1].t, w->resources().clip(number)->length, 0.02);
}

TEST_P(CountingTaps, TheAskedNumberOfTapsWinsOnceAndEachItemCountsOnce) {
    const CountingGame& g = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(g.scene));
    const int n = asked(w, g);
    w.advance(8);
    double last = 0;
    for (int i = 1; i <= n; ++i) {
        blocks::waitForQuietVoice(w);
        w.clearEvents();
        w.tap(item(g, i));
        last = w->now();
        w.advance(0.1);
        zb::Object& it = w.get(item(g, i));
        EXPECT_EQ(it.get<zb::Picture>()->textureName(), g.tappedTexture);
        EXPECT_EQ(score(w), i);
        auto spoken = blocks::oneShotsOn(w, "GameController/Narration");
        if (g.countSpoken) EXPECT_EQ(spoken, std::vector<std::string>{"Lines/Numbers/" + std::to_string(i)});
        else EXPECT_TRUE(spoken.empty()) << "the count is not spoken";
        if (!g.countSpoken) {
            EXPECT_EQ(blocks::labelText(w, "UI Root/ScoreBoard/Score"), std::to_string(i));
        }
        EXPECT_EQ(w.count("spawn", "template", "Prefabs/Fireworks"), g.fireworks ? 1 : 0);
        EXPECT_EQ(blocks::chimes(w), 1);
        if (i == 1) {  // a second tap on the same item counts nothing
            w.tap(item(g, 1));
            w.advance(0.1);
            EXPECT_EQ(score(w), 1);
        }
        if (i < n) {
            w.advance(0.5);
            EXPECT_EQ(blocks::praises(w), 1) << "praise half a second later";
        }
        w.advance(1.5);
    }
    auto wins = blocks::callTimes(w, "WinDance");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_NEAR(wins[0] - last, g.winDelay, 0.02);
}

TEST_P(CountingTaps, ATapAfterTheWinChangesNothing) {
    const CountingGame& g = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(g.scene));
    const int n = asked(w, g);
    for (int i = 1; i <= n; ++i) w.tap(item(g, i));
    w.advance(1);  // the win has been asked for
    ASSERT_LT(n, g.items);
    const std::string spare = item(g, n + 1);
    const std::string before = w.get(spare).get<zb::Picture>()->textureName();
    w.clearEvents();
    w.tap(spare);
    w.advance(1);
    EXPECT_EQ(score(w), n);
    EXPECT_EQ(w.get(spare).get<zb::Picture>()->textureName(), before);
    EXPECT_EQ(blocks::chimes(w), 0);
    EXPECT_EQ(w.count("call", "op", "WinDance"), 0);
}

INSTANTIATE_TEST_SUITE_P(Blocks, CountingTaps, testing::ValuesIn(games()), [](auto& info) { return info.param.scene; });

TEST(Torch, ALitTorchTakesItsPicturesOwnSize) {
    zb::test::World w;
    ASSERT_TRUE(w.load("Torch"));
    w.tap("Torch_On#1");
    auto* p = w.get("Torch_On#1").get<zb::Picture>();
    auto tex = w->resources().texture("Textures/Torches/torch_on");
    ASSERT_TRUE(tex);
    EXPECT_EQ(p->width, static_cast<float>(tex->width));
    EXPECT_EQ(p->height, static_cast<float>(tex->height));
}

}  // namespace
