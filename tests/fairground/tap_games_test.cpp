// The fairground tap games' own rules. Balloons: red is in hand at the start, picking a brush
// lowers red and raises the picked one to its height, a balloon of another colour is wrong,
// and a painted balloon counts once however often it is tapped; no chime. Ducks: the colour
// asked for decides the target and the words, other ducks are wrong, and after the win no
// duck does anything. Alphabet bears: two capitals or the same card twice are a wrong pair
// (try again 1 s later), a right pair leaves with two bursts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/fairground/alphabet_bears_manager.h"
#include "minigames/fairground/balloon_manager.h"
#include "minigames/fairground/knock_duck_manager.h"
#include "platform/ui/animator.h"
#include "platform/ui/label.h"
#include "tests/fairground/fair_play.h"

namespace {

// The height is relative to the object's parent, so the numbers compared with it are places in the
// brush row and not on the screen.
float y(zb::test::World& w, const std::string& path) { return w.get(path).localPosition().y; }

}  // namespace

TEST(Balloon, BrushesRiseToTheirHeightsAndAPaintedBalloonCountsOnce) {
    zb::test::World w;
    ASSERT_TRUE(w.load("Balloon"));
    auto* m = w.get("GameController").get<Balloon_Manager>();
    w.advance(6);
    w.clearEvents();
    EXPECT_EQ(m->activeColor, "red") << "red is in hand at the start";
    // Tapped with no brush picked beforehand, so the point can only come from the red brush the
    // game starts with.
    w.tap("button:RedIglooPressed");
    EXPECT_EQ(m->score, 1) << "without picking a brush first";
    w.advance(2);
    for (int again = 0; again < 3; ++again) {
        w.tap("button:RedIglooPressed");
        w.advance(0.5);
    }
    EXPECT_EQ(m->score, 1) << "a painted balloon counts once";
    EXPECT_EQ(zb::test::appLines(w, "Lines/TryAgain/"), 0) << "and tapping it again is not wrong either";

    // Each brush has its own raised height, while all go back to the same -519. Red stands last on
    // purpose for the checks below: the first four rounds see it lowered by another pick, and the
    // fifth sees it rise again to -408.1.
    const struct {
        const char* colour;
        float raised;
    } kBrushes[] = {{"Yellow", -408.1f}, {"Blue", -418.6f}, {"Green", -415.3f}, {"Pink", -410.38f}, {"Red", -408.1f}};
    for (auto& b : kBrushes) {
        SCOPED_TRACE(b.colour);
        w.tap(std::string("button:") + b.colour + "BrushPressed");
        std::string lower = b.colour;
        // The buttons carry the capitalised colour and the brush objects the lower-case one:
        // "Yellow" gives YellowBrushPressed and brush_yellow.
        for (auto& c : lower) c = char(std::tolower(c));
        EXPECT_NEAR(y(w, "UI Root/Brushes/brush_" + lower), b.raised, 0.01);
        if (lower != "red") {
            EXPECT_NEAR(y(w, "UI Root/Brushes/brush_red"), -519, 0.01) << "red goes down to -519";
        }
        // Red is left out because it is checked above. When red itself is picked, all four of
        // these must be down.
        for (const char* other : {"blue", "yellow", "pink", "green"})
            if (lower != other) {
                EXPECT_NEAR(y(w, std::string("UI Root/Brushes/brush_") + other), -519, 0.01)
                    << other << " is back in the row";
            }
    }
    w.tap("button:BlueBrushPressed");
    w.tap("button:GreenIglooPressed");
    w.advance(1.5);
    EXPECT_EQ(m->score, 1);
    EXPECT_EQ(zb::test::appLines(w, "Lines/TryAgain/"), 1) << "another colour is a wrong answer";
    // The wrong brush must leave the balloon's white picture in place, so it can still be painted
    // green later.
    EXPECT_EQ(w.get("button:GreenIglooPressed").get<zb::Picture>()->textureName(), "Games/Balloon/balloon_green_white");
    EXPECT_EQ(zb::test::chimes(w), 0) << "no chime in this game";
}

// The game draws its colour when the scene loads, so worlds with different seeds are tried until
// each colour has been played once.
TEST(KnockDuck, TheColourAskedForDecidesTheTargetAndAfterTheWinNoDuckCounts) {
    const struct {
        const char* colour;
        int target;
        const char* text;
        const char* line;
    } kColours[] = {
        {"red", 5, "Tap To Knock the RED Ducks!", "Lines/UserMessages/5_2_RedDucks"},
        {"yellow", 5, "Tap To Knock the YELLOW Ducks!", "Lines/UserMessages/5_3_YellowDucks"},
        {"green", 4, "Tap To Knock the GREEN Ducks!", "Lines/UserMessages/5_1_GreenDucks"},
    };
    std::set<std::string> seen;
    // Stops as soon as all three colours have been seen; if twelve seeds do not bring them all,
    // the last check of the test fails.
    for (std::uint64_t seed = 1; seed <= 12 && seen.size() < 3; ++seed) {
        zb::test::World w(zb::test::World::Options::seeded(seed));
        ASSERT_TRUE(w.load("KnockDuck"));
        auto* m = w.get("GameController").get<KnockDuck_Manager>();
        // A seed that draws a colour already played is dropped here, before the long play-through.
        if (!seen.insert(m->winningColour).second) continue;
        SCOPED_TRACE(m->winningColour);
        auto rule =
            std::find_if(std::begin(kColours), std::end(kColours), [&](auto& c) { return m->winningColour == c.colour; });
        // A colour missing from the table ends the test here, before the end iterator could be
        // read as a rule.
        ASSERT_NE(rule, std::end(kColours));
        EXPECT_EQ(m->winningScore, rule->target);
        EXPECT_EQ(w.get("UI Root/Message").get<zb::Label>()->text(), rule->text);
        // Counted before clearEvents below, because the request is spoken during loading.
        EXPECT_EQ(w.count("play", "clip", rule->line), 1) << "the request is spoken";
        w.advance(6);
        w.clearEvents();
        zb::Object* other = nullptr;
        w.engine().forEachObject([&](zb::Object& o) {
            // The test on other keeps the first duck found; later ducks of a wrong colour do not
            // replace it.
            if (auto* d = o.get<KnockDuck_Tapped>(); d && !other && d->myColour != m->winningColour) other = &o;
        });
        ASSERT_TRUE(other);
        // A weak handle shows whether the duck still exists after the wait, which a plain pointer
        // could not tell.
        zb::Weak<zb::Object> stays(other);
        fair::tapObject(w, *other);
        w.advance(1.5);
        EXPECT_EQ(zb::test::appLines(w, "Lines/TryAgain/"), 1) << "a duck of another colour is wrong";
        EXPECT_TRUE(stays) << "and stays";
        for (int i = 0; i < rule->target; ++i) {
            ASSERT_TRUE(fair::answerOnce(w, "KnockDuck"));
            // The taps come faster than the 0.8 s this game takes to praise or to ask for its win,
            // so answers overlap with delays still running. With a target of 5 the last tap comes
            // 1.2 s after the first.
            w.advance(0.3);
        }
        w.advance(2);
        ASSERT_EQ(fair::winTimes(w).size(), 1u);
        int standing = 0;
        w.engine().forEachObject([&](zb::Object& o) {
            // A duck that is merely switched off counts as gone, as well as one that was
            // destroyed.
            if (auto* d = o.get<KnockDuck_Tapped>(); d && d->myColour == m->winningColour && o.isActiveInTree()) ++standing;
        });
        EXPECT_EQ(standing, 0) << "the dance waits for the last duck of the asked colour";
        // Taken as a starting count and compared later, since the wrong tap above has already left
        // one line in the trace.
        int tryAgain = zb::test::appLines(w, "Lines/TryAgain/");
        fair::tapObject(w, *stays.get());
        // The result is ignored: with no duck of the asked colour standing there may be no right
        // answer left, and the call then returns false.
        fair::answerOnce(w, "KnockDuck");
        w.advance(1);
        EXPECT_EQ(m->score, rule->target) << "after the win no duck counts";
        EXPECT_EQ(zb::test::appLines(w, "Lines/TryAgain/"), tryAgain) << "nor is wrong";
        EXPECT_TRUE(stays);
    }
    EXPECT_EQ(seen.size(), 3u) << "every colour came up";
}

TEST(AlphabetBears, WrongPairsAreTurnedBackAndARightPairLeavesWithTwoBursts) {
    zb::test::World w;
    ASSERT_TRUE(w.load("AlphabetBears"));
    auto* m = w.get("GameController").get<AlphabetBears_Manager>();
    w.advance(6);
    // Four ways to be wrong: two capitals of different letters, the same small letter twice, the
    // same capital twice, and a capital with the small letter of another. The same card twice
    // shares its letter, so comparing letters alone would let it through.
    const struct {
        const char* first;
        const char* second;
    } kWrong[] = {{"Upper_a", "Upper_b"}, {"Lower_c", "Lower_c"}, {"Upper_a", "Upper_a"}, {"Upper_d", "Lower_e"}};
    for (auto& pair : kWrong) {
        SCOPED_TRACE(std::string(pair.first) + " + " + pair.second);
        w.clearEvents();
        w.tap(std::string("button:") + pair.first);
        w.tap(std::string("button:") + pair.second);
        double second = w->now();
        // The try is cleared at the second tap itself, not when the try-again line comes 1 s
        // later.
        EXPECT_EQ(m->itemsSelected, 0) << "the second tap ends the try";
        EXPECT_TRUE(m->slot1.empty() && m->slot2.empty());
        for (auto& t : m->tweenRotations) EXPECT_FALSE(t->enabled()) << "every shake has stopped";
        w.advance(1.5);
        auto again = fair::lineTimes(w, "Lines/TryAgain/");
        ASSERT_EQ(again.size(), 1u);
        EXPECT_NEAR(again[0] - second, 1.0, 0.03);
        EXPECT_TRUE(fair::spawnsOf(w, "Prefabs/Fireworks").empty());
        // With the 1.5 s above this leaves 4.5 s between tries, so a late line of one pair cannot
        // be counted for the next.
        w.advance(3);
    }
    EXPECT_EQ(m->score, 0);
    w.clearEvents();
    w.tap("button:Lower_f");
    w.tap("button:Upper_f");
    EXPECT_EQ(m->score, 1) << "lower case first works too";
    EXPECT_EQ(fair::spawnsOf(w, "Prefabs/Fireworks").size(), 2u) << "one burst at each card";
    // Both cards of a letter carry it as their tag, so one search covers the capital and the small
    // one.
    EXPECT_TRUE(w.engine().findAllTagged("f").empty()) << "both cards of the pair are gone";
    // The manager's list keeps its 16 entries, two for each of the eight pairs, although one pair
    // has left the scene. Code that walks the list must not take its size for the number of cards
    // still in play.
    EXPECT_EQ(m->cards.size(), 16u);
}

TEST(KnockDuck, EachDuckTakesItsPoseThenWaitsItsOwnTimeBeforeBobbing) {
    zb::test::World w;
    // No time passes between loading and the first checks, so the ducks are seen while still
    // moving into their poses.
    ASSERT_TRUE(w.load("KnockDuck"));
    std::vector<Duck_Delay*> ducks;
    w.engine().forEachObject([&](zb::Object& o) {
        if (auto* d = o.get<Duck_Delay>()) ducks.push_back(d);
    });
    ASSERT_GE(ducks.size(), 14u);
    std::set<float> waits;
    for (auto* d : ducks) {
        EXPECT_GE(d->randomTime, 0.1f);
        EXPECT_LE(d->randomTime, 2.0f);
        EXPECT_TRUE(d->object()->get<zb::Animator>()->enabled()) << "moving into its pose";
        waits.insert(d->randomTime);
    }
    // Equal waits fall together in the set; with 14 ducks at least 8 different waits are needed.
    EXPECT_GT(waits.size(), ducks.size() / 2) << "the ducks do not move in step";
    w.advance(0.12);
    for (auto* d : ducks) {
        EXPECT_TRUE(d->startingPositionSet);
        EXPECT_FALSE(d->object()->get<zb::Animator>()->enabled()) << "frozen in its pose";
    }
    double frozen = w->now();
    // Runs for 2.2 s, past the longest wait of 2.0 s plus its slack, so each duck is seen both
    // still and bobbing. A duck with a wait of 0.5 s must be still before 0.45 s and moving after
    // 0.55 s; between the two either state passes.
    for (double t = 0; t < 2.2; t += 0.05) {
        w.advance(0.05);
        for (auto* d : ducks) {
            bool moving = d->object()->get<zb::Animator>()->enabled();
            double waited = w->now() - frozen;
            if (waited < d->randomTime - 0.05) {
                EXPECT_FALSE(moving) << "still waiting its " << d->randomTime << " s";
            }
            if (waited > d->randomTime + 0.05) {
                EXPECT_TRUE(moving) << "bobbing after its " << d->randomTime << " s";
            }
        }
    }
}

TEST(WhatTime, OnlyClocksOneToElevenAreShownAndTheRightButtonSaysTheirTime) {
    std::set<int> shown;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        zb::test::World w(zb::test::World::Options::seeded(seed));
        ASSERT_TRUE(w.load("FairgroundWhatTime"));
        auto spawns = w.eventsOf("spawn");
        ASSERT_EQ(spawns.size(), 1u);
        std::string clock = spawns[0].str("template");
        // Searching backwards from position 0 is a test for the prefix. The number after it drives
        // the remaining checks: Clock_7 needs the label "7 o'clock" and the clip time_7.
        ASSERT_EQ(clock.rfind("Games/Clocks/Clock_", 0), 0u) << clock;
        int n = std::stoi(clock.substr(std::string("Games/Clocks/Clock_").size()));
        EXPECT_TRUE(n >= 1 && n <= 11) << clock;
        shown.insert(n);
        zb::Object& right = w.get("button:CorrectAnswer");
        EXPECT_EQ(right.getInChildren<zb::Label>()->text(), std::to_string(n) + " o'clock");
        w.clearEvents();
        w.tap("button:CorrectAnswer");
        EXPECT_EQ(w.count("play", "clip", "Lines/times/time_" + std::to_string(n)), 1) << "the time is spoken";
    }
    // Forty draws must show at least 8 of the 11 clocks, which fails if the draw hardly varies.
    EXPECT_GE(shown.size(), 8u);
    EXPECT_FALSE(shown.count(12)) << "twelve is never drawn";
}
