// Cleaning the kids: the number asked for on each level, the written and spoken task, the count
// spoken for every tap, taps after the win (the kids have left with the dance), and every kid of the scene turning clean.
#include <gtest/gtest.h>

#include <set>

#include "minigames/trucks/clean_kids_manager.h"
#include "platform/ui/picture.h"
#include "tests/trucks/trucks_games.h"

namespace {

CleanKids_Manager& manager(zb::test::World& w) { return *w.get("GameController").get<CleanKids_Manager>(); }
std::string kid(int i) { return "UI Root/Kids/kid_" + std::to_string(i); }
std::string picture(zb::test::World& w, int i) { return w.get(kid(i)).get<zb::Picture>()->textureBareName(); }

TEST(CleanKids, EachLevelAsksForANumberFromItsWholeRange) {
    const std::tuple<bool, int, int> levels[] = {{true, 4, 10}, {false, 3, 6}};
    for (auto [normal, fewest, most] : levels) {
        SCOPED_TRACE(normal ? "normal" : "easy");
        std::set<int> asked;
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            auto w = trucks::open("CleanKids", normal, seed);
            int n = manager(*w).winningNumber;
            asked.insert(n);
            EXPECT_EQ(zb::test::labelText(*w, "UI Root/Message"), "TAP " + std::to_string(n) + " Kids to clean them!");
        }
        EXPECT_EQ(*asked.begin(), fewest);
        EXPECT_EQ(*asked.rbegin(), most) << "the highest number can be asked";
        EXPECT_EQ(static_cast<int>(asked.size()), most - fewest + 1);
    }
}

TEST(CleanKids, TheTaskIsSpokenInThreeLinesEachAfterTheLastAndNotTwiceAtOnce) {
    auto w = trucks::open("CleanKids");
    const std::string n = std::to_string(manager(*w).winningNumber);
    w->tap("UI Root/Speaker");  // while the task is being spoken: nothing more
    w->advance(8);
    auto lines = trucks::playsOn(*w, trucks::kNarration, false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].clip, "Lines/UserMessages/Pirates_Tap_kids to clean them_1");
    EXPECT_EQ(lines[1].clip, "Lines/Numbers/" + n);
    EXPECT_EQ(lines[2].clip, "Lines/UserMessages/Pirates_Tap_kids to clean them_2");
    auto& res = w->engine().resources();
    EXPECT_NEAR(lines[1].t - lines[0].t, res.clip(lines[0].clip)->length, 0.02);
    EXPECT_NEAR(lines[2].t - lines[1].t, res.clip(lines[1].clip)->length, 0.02);

    w->tap("UI Root/Speaker");  // once it is quiet, the speaker says it again
    w->advance(0.1);
    EXPECT_EQ(trucks::playsOn(*w, trucks::kNarration, false).size(), 4u);
}

TEST(CleanKids, EveryTapIsCountedAloudAndTapsAfterTheWinDoNothing) {
    auto w = trucks::open("CleanKids");
    const int target = manager(*w).winningNumber;
    ASSERT_LT(target, 10);
    std::vector<std::string> expected;
    for (int i = 1; i <= target; ++i) {
        w->tap(kid(i));
        w->advance(0.7);
        expected.push_back("Lines/Numbers/" + std::to_string(i));
    }
    EXPECT_EQ(trucks::oneShotsOn(*w, trucks::kNarration), expected);
    EXPECT_TRUE(manager(*w).gameWon);

    // The kids left the scene with the dance; a tap where one stood does nothing.
    w->clearEvents();
    w->tapAt({0, 0, 0});
    w->advance(0.5);
    EXPECT_EQ(manager(*w).score, target);
    EXPECT_EQ(w->count("play"), 0);
}

TEST(CleanKids, EveryKidOfTheSceneTurnsClean) {
    auto w = trucks::open("CleanKids");
    manager(*w).winningNumber = 100;  // so every kid can be tapped before a win
    std::set<std::string> muddy;
    for (int i = 1; i <= 10; ++i) muddy.insert(picture(*w, i));
    EXPECT_EQ(muddy.size(), 10u) << "ten kids, each with its own muddy picture";
    for (int i = 1; i <= 10; ++i) {
        const std::string before = picture(*w, i);
        ASSERT_EQ(before.rfind("mud_kid_", 0), 0u) << before;
        w->tap(kid(i));
        w->advance(0.6);
        EXPECT_EQ(picture(*w, i), "kid_" + before.substr(8)) << "kid " << i << " is clean, same number";
        EXPECT_TRUE(w->engine().resources().hasTexture("Games/CleanKids/" + picture(*w, i)));
        EXPECT_FALSE(trucks::tappable(w->get(kid(i)))) << "each kid counts once";
    }
    EXPECT_EQ(manager(*w).score, 10);
}

}  // namespace
