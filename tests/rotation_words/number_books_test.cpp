// The number books on their real scene: ten books dragged onto their shelf places, each one
// spoken as it lands; the tenth asks for the win. A book on the wrong place comes back silent.
#include <gtest/gtest.h>

#include "framework/custom_drag.h"
#include "minigames/rotation/bookshelf_manager.h"
#include "tests/rotation_words/words_world.h"

namespace {

// Both tests load the real scene into a fresh World, act only through World::drag, and check the
// outcome from several sides: recorded calls, spoken one-shots, spawned templates, the manager's
// score and the books' own positions. bookOf and placeOf build the selectors from a plain number,
// so a book and its right place share one id. Time moves only by advance, so each wait decides
// what may already have happened.
Bookshelf_Manager& manager(zb::test::World& w) { return *w.get("GameController").get<Bookshelf_Manager>(); }

std::string bookOf(int n) { return "Custom_Drag[id=" + std::to_string(n) + "]"; }
std::string placeOf(int n) { return "Surface_Generic[id=" + std::to_string(n) + "]"; }

TEST(NumberBooks, TenBooksOnTheShelfEachSpokenAndTheTenthWins) {
    zb::test::World w;
    ASSERT_TRUE(w.load("NumberBooks"));
    ASSERT_EQ(w.logs(), std::vector<std::string>{});

    // Shuffled on purpose: 10 lands third and 5 last, so the win must follow the count of placed
    // books and not a certain number.
    const int order[] = {3, 1, 10, 7, 2, 9, 4, 6, 8, 5};
    std::vector<std::string> spoken;
    for (int i = 0; i < 10; ++i) {
        const int n = order[i];
        // Longer than the 0.5 s between last drop and win, so a win wrongly asked for at nine
        // books would be counted below.
        if (i == 9) w.advance(2);
        EXPECT_EQ(w.count("call", "op", "WinDance"), 0) << "before book " << n;
        zb::Object& b = w.get(bookOf(n));
        zb::Object& place = w.get(placeOf(n));
        w.drag(bookOf(n), placeOf(n));
        w.advance(0.1);
        // The whole list so far is compared each time, so a number spoken twice or out of order
        // fails too.
        spoken.push_back("Lines/Numbers/" + std::to_string(n));
        EXPECT_EQ(words::oneShotsOn(w, "GameController/Narration"), spoken);
        EXPECT_EQ(manager(w).score, i + 1);
        EXPECT_EQ(b.localPosition(), place.localPosition()) << "book " << n << " stands in its place";
        EXPECT_FALSE(b.get<Custom_Drag>()->enabled());
    }
    w.advance(1.5);
    auto drops = words::callTimes(w, "CorrectMatch");
    auto wins = words::callTimes(w, "WinDance");
    ASSERT_EQ(drops.size(), 10u);
    ASSERT_EQ(wins.size(), 1u);
    // The win falls on a frame, so it may be off by one step.
    EXPECT_NEAR(wins[0] - drops.back(), 0.5, zb::test::World::kStep + 1e-6);
    EXPECT_EQ(words::chimes(w), 10);
    EXPECT_EQ(words::spawned(w, "Prefabs/Fireworks"), 10);
    EXPECT_EQ(words::linesFrom(w, "Lines/Congrats/"), 0);  // this game gives no praise line
    EXPECT_EQ(w.logs(), std::vector<std::string>{});
}

TEST(NumberBooks, ABookOnAnotherNumberComesBackAndSaysNothing) {
    // 1 on 10: ids are compared whole, never as a prefix.
    for (auto [book, place] : {std::pair{2, 5}, std::pair{1, 10}}) {
        zb::test::World w;
        ASSERT_TRUE(w.load("NumberBooks"));
        zb::Object& b = w.get(bookOf(book));
        const zb::Vec3 start = b.localPosition();
        w.drag(bookOf(book), placeOf(place));
        w.advance(0.5);
        EXPECT_EQ(b.localPosition(), start) << "book " << book << " on place " << place << " comes back";
        EXPECT_EQ(manager(w).score, 0) << "book " << book << " on place " << place;
        EXPECT_EQ(words::oneShotsOn(w, "GameController/Narration"), std::vector<std::string>{});
        EXPECT_EQ(words::linesFrom(w, "Lines/TryAgain/"), 1);
    }
}

}  // namespace
