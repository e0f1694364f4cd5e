// The letter truck: the letter pile of each level, three different letters asked one after the
// other, the sign and the truck's id changing only on a correct drop, one tick per letter, and
// no fourth letter after the third; each asked letter is said when no other voice speaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/trucks/alpha_trucks_manager.h"
#include "platform/ui/picture.h"
#include "tests/trucks/trucks_games.h"

namespace {

AlphaTrucks_Manager& manager(zb::test::World& w) { return *w.get("GameController").get<AlphaTrucks_Manager>(); }
std::string sign(zb::test::World& w) { return zb::test::labelText(w, "UI Root/Truck/Letter"); }
std::string truckId(zb::test::World& w) { return w.get("UI Root/Truck").get<Surface_Generic>()->id; }
// Ticks are numbered from 1, and a tick is lit when its picture is enabled.
bool ticked(zb::test::World& w, int i) {
    return w.get("UI Root/Ticks/Tick" + std::to_string(i)).get<zb::Picture>()->enabled();
}

TEST(AlphaTrucks, TheLevelFlagChoosesThePileOfLetters) {
    const std::pair<bool, std::string> levels[] = {{true, "ABCDEFGH"}, {false, "ABCDEF"}};
    for (auto& [normal, pile] : levels) {
        SCOPED_TRACE(normal ? "normal" : "easy");
        auto w = trucks::open("AlphaTrucks", normal);
        // `letters` holds only what is still to be asked, so the letter on the sign is added back
        // to rebuild the pile. With C on the sign in the normal level, the other seven plus C must
        // give A to H. Sorting removes the random order, and a doubled or lost letter breaks the
        // equality.
        std::vector<std::string> all = manager(*w).letters;
        all.push_back(sign(*w));
        std::sort(all.begin(), all.end());
        std::vector<std::string> expected;
        for (char c : pile) expected.emplace_back(1, c);
        EXPECT_EQ(all, expected) << "the asked letter plus the ones left make the pile, each once";
        EXPECT_EQ(truckId(*w), trucks::lower(sign(*w))) << "the truck takes the letter on its sign, in lower case";
    }
}

TEST(AlphaTrucks, ThreeDifferentLettersEachLightATickAndNoFourthIsAsked) {
    auto w = trucks::open("AlphaTrucks");
    // A wrong crate changes nothing.
    std::string asked = sign(*w);
    // Picks a crate that is surely wrong: "b" when A is asked, "a" for any other letter. Both are
    // in the pile of either level. Crate ids are lower case while the sign is upper case.
    std::string other = asked == "A" ? "b" : "a";
    w->drag("Custom_Drag[id=" + other + "]", "UI Root/Truck");
    w->advance(1);
    EXPECT_EQ(sign(*w), asked);
    EXPECT_EQ(truckId(*w), trucks::lower(asked));
    EXPECT_EQ(manager(*w).score, 0);
    EXPECT_FALSE(ticked(*w, 1));
    EXPECT_TRUE(w->find("Custom_Drag[id=" + other + "]")) << "the wrong crate is back in the pile";

    std::set<std::string> seen;
    for (int i = 1; i <= 3; ++i) {
        // Read before answering, because a correct drop changes the sign; the checks below need
        // the letter that was just loaded.
        asked = sign(*w);
        EXPECT_TRUE(seen.insert(asked).second) << "a letter is asked once: " << asked;
        ASSERT_TRUE(trucks::answer(*w, trucks::game("AlphaTrucks")));
        w->advance(1);
        // Checks all three ticks each round, so one lit too early fails too: after letter 2, ticks
        // 1 and 2 are on and 3 is off.
        for (int t = 1; t <= 3; ++t) EXPECT_EQ(ticked(*w, t), t <= i) << "tick " << t << " after letter " << i;
        EXPECT_FALSE(w->find("Custom_Drag[id=" + trucks::lower(asked) + "]")) << "the loaded crate is gone";
        // The third drop is left out here because the sign then keeps its letter, which is checked
        // after the loop.
        if (i < 3) {
            EXPECT_NE(sign(*w), asked) << "a new letter after a correct drop";
        }
    }
    EXPECT_EQ(sign(*w), asked) << "no fourth letter after the third";
    // A letter leaves the pile when it is asked, not when it is loaded: 7 are left after the
    // first, then 6, then 5. A fourth draw would leave 4, even if the sign didn't show it.
    EXPECT_EQ(manager(*w).letters.size(), 8u - 3u);
}

}  // namespace

namespace {

TEST(AlphaTrucks, TheAskedLetterIsSaidAfterTheInstructionAndEachNewOneAfterThePraise) {
    auto w = trucks::open("AlphaTrucks");
    // Long enough for the instruction and the letter after it, and for a repeated letter to show
    // up in the count.
    w->advance(8);
    auto said = zb::test::saidLetters(*w);
    ASSERT_EQ(said.size(), 1u) << "the first letter is said once";
    EXPECT_EQ(said[0].clip, "Lines/Alphabet/" + trucks::lower(sign(*w)));
    auto instruction = zb::test::playsOn(*w, "UI Root/Speaker/Message", false);
    ASSERT_FALSE(instruction.empty());
    // Compares start times: the letter must begin more than a second after the instruction began.
    // The two play on different sources, so only their times show the order.
    EXPECT_GT(said[0].t, instruction[0].t + 1.0) << "not over the instruction";

    // Drops the first letter from the record, so the count below covers only what follows this
    // answer.
    w->clearEvents();
    ASSERT_TRUE(trucks::answer(*w, trucks::game("AlphaTrucks")));
    w->advance(8);
    said = zb::test::saidLetters(*w);
    ASSERT_EQ(said.size(), 1u) << "the new letter is said once";
    // The sign is read after the drop and already shows the new letter, so repeating the old one
    // would fail.
    EXPECT_EQ(said[0].clip, "Lines/Alphabet/" + trucks::lower(sign(*w)));
    auto praise = zb::test::playsOn(*w, "AppObject/Voice", false);
    ASSERT_FALSE(praise.empty());
    EXPECT_GT(said[0].t, praise[0].t + 0.5) << "after the praise, not over it";

    // No crate is dropped in this part, so the sign keeps its letter and the speaker must lead to
    // that same letter again.
    w->clearEvents();
    w->tap("UI Root/Speaker");
    w->advance(8);
    said = zb::test::saidLetters(*w);
    ASSERT_EQ(said.size(), 1u) << "the speaker's instruction is followed by the letter";
    EXPECT_EQ(said[0].clip, "Lines/Alphabet/" + trucks::lower(sign(*w)));
}

}  // namespace
