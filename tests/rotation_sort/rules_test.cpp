// The rules in which the drag-to-sort games differ: praise at the target (praise-first against
// win-first), the word spoken on each pick-up, wrong drops, drops past the target, and the shape
// cards' own sound.
#include <gtest/gtest.h>

#include "framework/custom_drag.h"
#include "tests/rotation_sort/sort_games.h"

namespace {

using sortgames::Game;

class SortRules : public testing::TestWithParam<Game> {};

// Every drop but the last, each after the voice is free again so its praise can be heard.
void playAllButLast(zb::test::World& w, const Game& g) {
    for (int i = 0; i + 1 < g.target; ++i) {
        w.drag(g.win[i].item, g.win[i].surface);
        w.advance(3);
        w.waitVoiceQuiet();  // the word and the praise, one after the other
    }
}

TEST_P(SortRules, EveryDropBelowTheTargetIsPraisedAndTheLastOnlyInPraiseFirstGames) {
    const Game& g = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(g.scene));
    playAllButLast(w, g);
    EXPECT_EQ(sortgames::praises(w), g.target - 1);
    EXPECT_EQ(w.count("spawn", "template", "Prefabs/Fireworks"), g.target - 1);

    w.clearEvents();
    w.drag(g.win[g.target - 1].item, g.win[g.target - 1].surface);
    w.advance(g.winDelay + 0.2);
    EXPECT_EQ(sortgames::praises(w), g.praiseFirst ? 1 : 0);
    EXPECT_EQ(w.count("call", "op", "WinDance"), 1);
    EXPECT_EQ(w.count("spawn", "template", "Prefabs/Fireworks"), 1);
}

TEST_P(SortRules, PickingUpSpeaksTheWordEachTimeEvenWhenTheDropIsWrong) {
    const Game& g = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(g.scene));
    w.drag(g.wrong.item, g.wrong.surface);
    w.advance(3);
    w.drag(g.wrong.item, g.wrong.surface);
    w.advance(3);

    auto spoken = sortgames::oneShotsOn(w, "UI Root/GameController/Narration");
    if (g.wordFolder.empty()) {
        EXPECT_EQ(w.count("call", "op", "AudioWhenDragged"), 0);
        EXPECT_TRUE(spoken.empty());
    } else {
        std::string word = g.wordFolder + g.wordOfWrongItem;
        EXPECT_EQ(spoken, (std::vector<std::string>{word, word}));
        EXPECT_TRUE(w->resources().hasClip(word)) << word;
    }
}

TEST_P(SortRules, WrongDropsLeaveTheScoreAndSendTheItemBack) {
    const Game& g = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(g.scene));
    zb::Object& item = w.get(g.wrong.item);
    const zb::Vec3 start = item.localPosition();
    w.drag(g.wrong.item, g.wrong.surface);
    w.advance(0.5);
    EXPECT_EQ(sortgames::manager(w).score, 0);
    EXPECT_EQ(w.count("call", "op", "CorrectMatch"), 0);
    EXPECT_EQ(item.localPosition(), start);

    // Still playable: the same item dropped right now counts.
    w.drag(g.wrong.item, "Surface_Generic[id=" + w.get(g.wrong.item).get<Custom_Drag>()->id + "]");
    w.advance(0.5);
    EXPECT_EQ(sortgames::manager(w).score, 1);
}

TEST_P(SortRules, APlacedItemCannotBeCountedTwice) {
    const Game& g = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(g.scene));
    zb::Weak<zb::Object> item = &w.get(g.win[0].item);
    const std::string path = item->path();
    w.drag(g.win[0].item, g.win[0].surface);
    w.advance(0.5);
    ASSERT_EQ(sortgames::manager(w).score, 1);
    if (item) {  // snapped in place: dragging it again moves nothing and counts nothing
        zb::Vec3 placed = item->localPosition();
        w.dragTo(path, {0, 0, 0});
        w.advance(0.5);
        EXPECT_EQ(item->localPosition(), placed);
    }
    EXPECT_EQ(sortgames::manager(w).score, 1);
}

TEST_P(SortRules, DropsPastTheTargetOnlyPraise) {
    const Game& g = GetParam();
    zb::test::World w;
    ASSERT_TRUE(w.load(g.scene));
    // As if items were left over: more correct drops arrive before the next scene comes.
    for (int i = 0; i < g.target + 2; ++i) {
        w.get("GameController").deliver("CorrectMatch", {});
        w.advance(0.4);
    }
    w.advance(2);
    EXPECT_EQ(sortgames::manager(w).score, g.target + 2);
    EXPECT_EQ(w.count("call", "op", "WinDance"), 1);
    EXPECT_EQ(w->sceneName(), g.scene);
}

INSTANTIATE_TEST_SUITE_P(SortGames, SortRules, testing::ValuesIn(sortgames::all()), sortgames::name);

// The shape cards play their own sound after the praise of every drop but the ninth.
TEST(ShapeCards, OwnSoundOnEveryDropButTheLast) {
    const Game& g = sortgames::all()[4];
    ASSERT_EQ(g.scene, "ShapeCards");
    zb::test::World w;
    ASSERT_TRUE(w.load(g.scene));
    std::vector<int> sounds;
    for (int i = 0; i < g.target; ++i) {
        w.clearEvents();
        w.drag(g.win[i].item, g.win[i].surface);
        w.advance(3);
        int n = 0;
        for (auto& e : w.events)
            if (e.ev == "play" && e.str("source") == "UI Root/GameController/SoundFx") ++n;
        sounds.push_back(n);
    }
    EXPECT_EQ(sounds, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 0}));
}

}  // namespace
