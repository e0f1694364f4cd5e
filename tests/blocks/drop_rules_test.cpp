// The rules in which the blocks pack's drop games differ, as one table: the target, the delay
// of the praise and of the win, the game's own sound and whether it comes before or after the
// chime, and the word spoken when an item is picked up. Each row is won on its real scene by
// real drags; the win is asked for once, after its delay, and drops past the target neither
// praise nor ask again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "minigames/blocks/feed_bodo_manager.h"
#include "minigames/blocks/fix_house_manager.h"
#include "tests/blocks/blocks_games.h"

namespace {

enum class Sound { Before, After, None };  // the own sound, relative to the chime
enum class Sends { Nothing, Id, Object };  // what the game's items send with "CorrectMatch"

struct DropGame {
    std::string scene;
    int target;  // 0: the manager's own draw (read after the start)
    double praiseDelay;
    double winDelay;
    Sound sound;
    std::string ownClip;  // what soundfx plays on a correct drop
    bool ownIsOneShot;
    std::string pickUp;  // word folder spoken on pick-up, "" = none
    Sends sends;
    bool levelNormal = true;  // FixHouse is played on both levels
};

void PrintTo(const DropGame& g, std::ostream* os) { *os << g.scene << (g.levelNormal ? "" : "_easy"); }

std::vector<DropGame> games() {
    return {
        {"AddArmour", 4, 0, 0.5, Sound::Before, "SoundFx/blocks_clank", false, "", Sends::Nothing},
        {"CopyGrid", 9, 0, 0.5, Sound::Before, "SoundFx/blocks_place", false, "", Sends::Object},
        {"CubeFurnace", 7, 0, 0.5, Sound::Before, "SoundFx/blocks_sizzle", false, "Lines/Colors/", Sends::Nothing},
        {"CubesToChests", 5, 0, 0.5, Sound::Before, "SoundFx/blocks_thud", false, "Lines/Colors/", Sends::Nothing},
        {"FeedBodo", 0, 0.5, 0.7, Sound::Before, "SoundFx/blocks_munch", false, "", Sends::Nothing},
        {"FeedChickens", 7, 0, 0.6, Sound::Before, "SoundFx/chicken", true, "", Sends::Nothing},
        {"FeedDog", 9, 0, 0.6, Sound::Before, "SoundFx/blocks_munch", false, "", Sends::Nothing},
        {"FixAnimals", 4, 0.5, 0.0, Sound::None, "", false, "", Sends::Id},
        {"FixHouse", 9, 1.0, 0.8, Sound::After, "SoundFx/blocks_place", false, "", Sends::Nothing, true},
        {"FixHouse", 4, 1.0, 0.8, Sound::After, "SoundFx/blocks_place", false, "", Sends::Nothing, false},
        {"ShapeBoard", 7, 0, 0.5, Sound::Before, "SoundFx/blocks_place", false, "Lines/Misc/", Sends::Nothing},
    };
}

std::string name(const testing::TestParamInfo<DropGame>& info) {
    return info.param.scene + (info.param.levelNormal ? "" : "_easy");
}

// A world for the row; the easy FixHouse is the shipped scene with levelNormal off, in a folder
// of its own, so the manager starts with it.
std::unique_ptr<zb::test::World> world(const DropGame& g) {
    if (g.levelNormal) return std::make_unique<zb::test::World>();
    static const std::string folder = [] {
        std::string dir = testing::TempDir() + "blocks_easy_scenes";
        std::filesystem::create_directories(dir);
        std::ifstream in(zb::test::contentSource() + "/scenes/blocks/FixHouse.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string on = "\"levelNormal\": true";
        text.replace(text.find(on), on.size(), "\"levelNormal\": false");
        std::ofstream(dir + "/FixHouse.json") << text;
        return dir;
    }();
    zb::test::World::Options o;
    o.sceneFolder = folder;
    return std::make_unique<zb::test::World>(o);
}

int targetOf(zb::test::World& w, const DropGame& g) {
    if (g.target > 0) return g.target;
    return w.get("GameController").get<FeedBodo_Manager>()->winningNumber;
}

class DropRules : public testing::TestWithParam<DropGame> {};

TEST_P(DropRules, WonByRealDropsWithPraiseBelowTheTargetAndOneWinAfterTheDelay) {
    const DropGame& g = GetParam();
    auto w = world(g);
    ASSERT_TRUE(w->load(g.scene));
    const int target = targetOf(*w, g);
    ASSERT_GT(target, 0);
    if (g.scene == "FixHouse") {
        EXPECT_EQ(w->get("GameController").get<FixHouse_Manager>()->targetScore, target) << "levelNormal picks the target";
    }

    for (int i = 0; i + 1 < target; ++i) {
        blocks::waitForQuietVoice(*w);
        w->clearEvents();
        ASSERT_TRUE(blocks::dropNext(*w)) << "the scene holds enough items for drop " << i + 1;
        const double dropped = blocks::lastCorrectMatch(*w);
        ASSERT_GE(dropped, 0) << "drop " << i + 1 << " was correct";
        w->advance(g.praiseDelay + 0.3);
        auto praised = blocks::praiseTimes(*w);
        ASSERT_EQ(praised.size(), 1u) << "one praise for drop " << i + 1;
        EXPECT_NEAR(praised[0] - dropped, g.praiseDelay, 0.02) << "the praise comes after the game's own delay";
        EXPECT_EQ(w->count("call", "op", "WinDance"), 0);
        w->advance(2.5);
    }

    blocks::waitForQuietVoice(*w);
    w->clearEvents();
    ASSERT_TRUE(blocks::dropNext(*w));
    const double last = blocks::lastCorrectMatch(*w);
    w->advance(g.winDelay + 0.5);
    auto wins = blocks::callTimes(*w, "WinDance");
    ASSERT_EQ(wins.size(), 1u) << "the win is asked for once";
    EXPECT_NEAR(wins[0] - last, g.winDelay, 0.02) << "after the game's win delay";
    EXPECT_EQ(blocks::praises(*w), 0) << "the winning drop is not praised";
    EXPECT_EQ(w->count("spawn", "template", "Prefabs/Fireworks"), 1) << "the winning drop still gets its fireworks";
}

TEST_P(DropRules, OwnSoundAndChimeInTheGamesOrder) {
    const DropGame& g = GetParam();
    auto w = world(g);
    ASSERT_TRUE(w->load(g.scene));
    w->clearEvents();
    ASSERT_TRUE(blocks::dropNext(*w));
    w->advance(0.2);

    auto own = blocks::playsOn(*w, "GameController/SoundFx", g.ownIsOneShot);
    if (g.sound == Sound::None) {
        EXPECT_TRUE(blocks::playsOn(*w, "GameController/SoundFx", true).empty() &&
                    blocks::playsOn(*w, "GameController/SoundFx", false).empty())
            << "a first part makes no sound of its own";
        return;
    }
    ASSERT_EQ(own.size(), 1u) << "one own sound a drop";
    EXPECT_EQ(own[0].clip, g.ownClip);
    // Order in the trace: the own sound against the chime of the same drop.
    int soundAt = -1, chimeAt = -1;
    for (int i = 0; i < static_cast<int>(w->events.size()); ++i) {
        auto& e = w->events[static_cast<size_t>(i)];
        if (e.ev != "play") continue;
        if (e.str("source") == "GameController/SoundFx" && soundAt < 0) soundAt = i;
        if (e.str("clip") == "SoundFx/magic-chime-01" && chimeAt < 0) chimeAt = i;
    }
    ASSERT_GE(chimeAt, 0);
    if (g.sound == Sound::Before) EXPECT_LT(soundAt, chimeAt) << "the own sound comes before the chime";
    else EXPECT_GT(soundAt, chimeAt) << "the own sound follows the chime";
}

TEST_P(DropRules, PickingUpSpeaksTheWordOnlyInTheSpeakingGames) {
    const DropGame& g = GetParam();
    auto w = world(g);
    ASSERT_TRUE(w->load(g.scene));
    auto [item, surface] = blocks::nextDrop(*w);
    ASSERT_FALSE(item.empty());
    const std::string id = w->get(item).get<Custom_Drag>()->id;
    w->clearEvents();
    w->dragTo(item, {-690, -500, 0});  // picked up and put down in a corner where nothing takes it
    w->advance(0.5);
    auto spoken = blocks::oneShotsOn(*w, "GameController/Narration");
    if (g.pickUp.empty()) {
        EXPECT_EQ(w->count("call", "op", "AudioWhenDragged"), 0) << "these items send nothing on pick-up";
        EXPECT_TRUE(spoken.empty());
    } else {
        EXPECT_EQ(spoken, std::vector<std::string>{g.pickUp + id}) << "the word is spoken once";
        EXPECT_TRUE(w->engine().resources().hasClip(g.pickUp + id)) << g.pickUp + id;
    }
}

TEST_P(DropRules, DropsPastTheTargetNeitherPraiseNorAskAgain) {
    const DropGame& g = GetParam();
    auto w = world(g);
    ASSERT_TRUE(w->load(g.scene));
    const int target = targetOf(*w, g);
    zb::Object& gc = w->get("GameController");
    for (int i = 0; i < target + 2; ++i) {
        blocks::waitForQuietVoice(*w);
        // As if more items were left over; an object without a slot and an id outside the
        // animals' list still count.
        zb::Arg arg = g.sends == Sends::Id ? zb::Arg("cow") : g.sends == Sends::Object ? zb::Arg(&gc) : zb::Arg();
        gc.deliver("CorrectMatch", arg);
        w->advance(1.5);
    }
    w->advance(1);
    EXPECT_EQ(w->count("call", "op", "WinDance"), 1) << "the win is asked for once";
    EXPECT_EQ(blocks::praises(*w), target - 1) << "praise only below the target";
}

INSTANTIATE_TEST_SUITE_P(BlocksDrops, DropRules, testing::ValuesIn(games()), name);

}  // namespace
