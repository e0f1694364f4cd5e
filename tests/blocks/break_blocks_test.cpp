// The block-breaking games: three taps crack, crack more and break a block, its dust bursting
// each time; the plain game speaks the colour of a block when it breaks and wins at five after
// 0.5 s; the colour game names one colour (the sign shows it as blocks), counts only its blocks and wins at three at once,
// and every other block is a try-again that leaves it as it was.
#include <gtest/gtest.h>

#include <set>

#include "minigames/blocks/block_tap_color.h"
#include "minigames/blocks/block_tapped.h"
#include "minigames/blocks/break_block_manager.h"
#include "minigames/blocks/break_by_color_manager.h"
#include "platform/ui/picture.h"
#include "tests/blocks/blocks_games.h"

namespace {

std::string texture(zb::test::World& w, const std::string& sel) { return w.get(sel).get<zb::Picture>()->textureName(); }

// When the block broke: the chime of its point, the last since the events were cleared.
double chimeTime(const zb::test::World& w) {
    double t = -1;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("clip") == "SoundFx/magic-chime-01") t = e.t;
    return t;
}

TEST(BreakBlock, ThreeTapsBreakABlockAndItsColourIsSpokenWhenItBreaks) {
    zb::test::World w;
    ASSERT_TRUE(w.load("BreakBlock"));
    const std::string red = "BlockTapped[id=red]";
    zb::Object& dust = *w.get(red).get<BlockTapped>()->particles.get();
    EXPECT_FALSE(dust.isActive()) << "no dust before the first tap";

    struct Step {
        std::string texture;  // after the tap; "" = the block is gone
    };
    const Step steps[] = {{"Textures/BreakBlocks/block_stage2"}, {"Textures/BreakBlocks/block_stage3"}, {""}};
    for (int tap = 0; tap < 3; ++tap) {
        w.clearEvents();
        w.tap(red);
        w.advance(0.1);
        EXPECT_EQ(blocks::playsOn(w, "GameController/SoundFx", false).size(), 1u) << "a hit sound on tap " << tap + 1;
        EXPECT_TRUE(dust.isActive()) << "dust on tap " << tap + 1;
        if (!steps[tap].texture.empty()) {
            EXPECT_EQ(texture(w, red), steps[tap].texture);
            EXPECT_TRUE(blocks::oneShotsOn(w, "GameController/Narration").empty()) << "no colour before it breaks";
            if (tap == 1) {
                EXPECT_EQ(w.count("active", "object", dust.path()), 2) << "the dust restarts: off and on";
            }
        } else {
            EXPECT_FALSE(w.find(red)) << "the third tap breaks it";
            EXPECT_EQ(blocks::oneShotsOn(w, "GameController/Narration"), std::vector<std::string>{"Lines/Colors/red"});
            EXPECT_EQ(blocks::chimes(w), 1);
        }
    }
    EXPECT_EQ(w.count("spawn", "template", "Prefabs/Fireworks"), 0) << "this game has no fireworks";
}

TEST(BreakBlock, TheFifthBrokenBlockWinsAfterHalfASecondAndEarlierOnesArePraisedAfterIt) {
    zb::test::World w;
    ASSERT_TRUE(w.load("BreakBlock"));
    const char* colours[] = {"red", "blue", "green", "yellow", "orange"};
    for (int i = 0; i < 5; ++i) {
        blocks::waitForQuietVoice(w);
        w.clearEvents();
        for (int t = 0; t < 3; ++t) w.tap(std::string("BlockTapped[id=") + colours[i] + "]");
        w.advance(0.8);
        const double broke = chimeTime(w);
        if (i < 4) {
            auto praised = blocks::praiseTimes(w);
            ASSERT_EQ(praised.size(), 1u) << "block " << i + 1;
            EXPECT_NEAR(praised[0] - broke, 0.5, 0.02);
            EXPECT_EQ(w.count("call", "op", "WinDance"), 0);
        } else {
            auto wins = blocks::callTimes(w, "WinDance");
            ASSERT_EQ(wins.size(), 1u);
            EXPECT_NEAR(wins[0] - broke, 0.5, 0.02);
            EXPECT_EQ(blocks::praises(w), 0);
        }
        w.advance(2);
    }
    EXPECT_EQ(w.get("GameController").get<BreakBlock_Manager>()->score, 5);
}

// The sign and line of every colour the draw can name.
TEST(BreakByColor, EachDrawnColourHasItsSignAndItsSpokenLine) {
    const std::map<std::string, std::string> signs = {{"red", "Tap the RED Blocks until they break"},
                                                      {"black", "Tap the BLACK Blocks until they break"},
                                                      {"blue", "Tap the BLUE Blocks until they break"},
                                                      {"green", "Tap the GREEN Blocks until they break"},
                                                      {"yellow", "Tap the YELLOW Blocks until they break"}};
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        zb::test::World::Options o;
        o.seed = seed;
        zb::test::World w(o);
        ASSERT_TRUE(w.load("BreakByColor"));
        const std::string c = w.get("GameController").get<BreakByColor_Manager>()->winningColour;
        ASSERT_TRUE(signs.count(c)) << c;
        seen.insert(c);
        EXPECT_EQ(blocks::labelText(w, "UI Root/Message"), signs.at(c));
        auto said = blocks::playsOn(w, "GameController/Narration", false);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].clip, "Lines/UserMessages/14_" + c);
        EXPECT_EQ(w.find("BlockTapColor[id=" + c + "]#3") != nullptr, true) << "three blocks of " << c;
        // Under the words, the sign shows small blocks of that colour, and of no other.
        w.frame();
        const zb::Color wanted = w.get("BlockTapColor[id=" + c + "]").get<zb::Picture>()->color();
        for (auto& shown : w.get("UI Root/Sign").children()) {
            EXPECT_EQ(shown->isActive(), shown->name() == c) << "the sign's " << shown->name() << " blocks";
            if (shown->name() == c) {
                for (auto& swatch : shown->children()) EXPECT_EQ(swatch->get<zb::Picture>()->color(), wanted);
            }
        }
    }
    EXPECT_EQ(seen.size(), signs.size()) << "every colour can be drawn";
}

TEST(BreakByColor, OnlyTheNamedColourBreaksAndThreeWinAtOnce) {
    zb::test::World w;
    ASSERT_TRUE(w.load("BreakByColor"));
    auto& m = *w.get("GameController").get<BreakByColor_Manager>();
    const std::string c = m.winningColour;
    const std::string other = c == "red" ? "blue" : "red";

    // A block of another colour: a try-again, and it stays as it was.
    const std::string wrong = "BlockTapColor[id=" + other + "]";
    const std::string before = texture(w, wrong);
    w.advance(5);
    blocks::waitForQuietVoice(w);
    w.clearEvents();
    w.tap(wrong);
    w.advance(0.5);
    EXPECT_EQ(blocks::appLines(w, "Lines/TryAgain/"), 1);
    EXPECT_EQ(w.get(wrong).get<BlockTapColor>()->tapCounter, 0) << "the tap is not counted";
    EXPECT_EQ(texture(w, wrong), before);
    EXPECT_TRUE(blocks::playsOn(w, "GameController/SoundFx", false).empty()) << "no hit sound";

    double lastTap = 0;
    for (int block = 0; block < 3; ++block) {
        blocks::waitForQuietVoice(w);
        w.clearEvents();
        const std::string sel = "BlockTapColor[id=" + c + "]";
        for (int t = 0; t < 3; ++t) w.tap(sel);
        w.advance(0.8);
        lastTap = chimeTime(w);
        EXPECT_EQ(m.score, block + 1);
        if (block < 2) {
            auto praised = blocks::praiseTimes(w);
            ASSERT_EQ(praised.size(), 1u);
            EXPECT_NEAR(praised[0] - lastTap, 0.5, 0.02);
        }
        w.advance(2);
    }
    auto wins = blocks::callTimes(w, "WinDance");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_NEAR(wins[0], lastTap, 0.02) << "the third block wins at once";
    EXPECT_EQ(w.count("spawn", "template", "Prefabs/Fireworks"), 0) << "no fireworks";
    EXPECT_EQ(blocks::oneShotsOn(w, "GameController/Narration").size(), 0u) << "no colour line";
}

}  // namespace
