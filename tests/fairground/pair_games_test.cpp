// The two memory games as one table: an open item tapped again does nothing; two of different
// kinds are turned back after the game's pause with a try-again line; a third item tapped
// during a pause opens but does not count and is turned back with the others; the letter game
// speaks only the taps it takes, the toy grid sounds at every tap; a toy's tilt is reset only
// after a wrong pair.
#include <gtest/gtest.h>

#include <map>

#include "minigames/fairground/match_cards_manager.h"
#include "minigames/fairground/toy_grid_manager.h"
#include "platform/headless/selector.h"
#include "tests/fairground/fair_play.h"

namespace {

struct PairCase {
    const char* scene;
    // Seconds from the second tap of a wrong pair to the try-again line and the turning back,
    // checked to within 0.03 s.
    double resetDelay;
    const char* tapSource;   // where a tap's sound plays
    bool soundWhileShowing;  // taps during a pause still sound
};

const PairCase kCases[] = {
    {"MatchCards", 0.7, "UI Root/GameController/Sfx", false},
    {"ToyGrid", 0.4, "UI Root/GameController/Tap", true},
};

struct Item {
    zb::Object* o;
    std::string kind;
};

// Gathers the cards and toys of either scene in one walk, so the tests need not know which game is
// loaded. The list is in the engine's walking order; the tests therefore choose by kind or by
// object, never by a fixed place on the board.
std::vector<Item> items(zb::test::World& w) {
    std::vector<Item> out;
    w.engine().forEachObject([&](zb::Object& o) {
        if (auto* c = o.get<MatchCard_Properties>()) out.push_back({&o, c->letter});
        if (auto* t = o.get<ToyGrid_Properties>()) out.push_back({&o, t->toyType});
    });
    return out;
}

// A card is open when it is active and shows its letter's picture; a toy is open when it is active
// and its shake is running. Pass only objects that came from items(): whatever is not a card is
// taken to be a toy.
bool isOpen(zb::Object& o) {
    if (auto* c = o.get<MatchCard_Properties>())
        return c->activeState && c->thisTexture->textureName() == "Games/MatchCards/" + c->letter;
    auto* t = o.get<ToyGrid_Properties>();
    return t->activeState && t->tweenRotation->enabled();
}

int tapSounds(zb::test::World& w, const char* source) {
    return static_cast<int>(zb::test::playsOn(w, source, false).size());
}

}  // namespace

TEST(PairGames, WrongPairsTurnBackAndTapsDuringAPauseDoNotCount) {
    for (const PairCase& c : kCases) {
        SCOPED_TRACE(c.scene);
        zb::test::World w;
        ASSERT_TRUE(w.load(c.scene));
        w.advance(6);
        w.clearEvents();
        auto all = items(w);
        Item a = all[0];
        // Needs a scene with at least two kinds of item, as the search result is used directly.
        Item b = *std::find_if(all.begin(), all.end(), [&](const Item& i) { return i.kind != a.kind; });
        // Excluded by object, not by kind, so the third item may well match one of the first two;
        // even then it must not score.
        Item third = *std::find_if(all.begin(), all.end(), [&](const Item& i) { return i.o != a.o && i.o != b.o; });

        fair::tapObject(w, *a.o);
        fair::tapObject(w, *a.o);
        EXPECT_EQ(tapSounds(w, c.tapSource), 1) << "an open item tapped again does nothing";
        fair::tapObject(w, *b.o);
        EXPECT_TRUE(isOpen(*a.o) && isOpen(*b.o));
        double second = w->now();
        // 0.1 s lies inside both pauses (0.4 s and 0.7 s), so the third tap falls within them.
        w.advance(0.1);
        fair::tapObject(w, *third.o);
        EXPECT_TRUE(isOpen(*third.o)) << "a third item opens during the pause";
        // The first item gives one sound, its repeated tap none and the second item one, which
        // makes 2; the third tap adds one in the toy grid only, which makes 3.
        EXPECT_EQ(tapSounds(w, c.tapSource), c.soundWhileShowing ? 3 : 2);
        if (std::string(c.scene) == "MatchCards") {
            EXPECT_EQ(zb::test::oneShotsOn(w, "UI Root/GameController/Narration").size(), 2u) << "but says nothing";
        }

        w.advance(c.resetDelay + 0.2);
        auto again = fair::lineTimes(w, "Lines/TryAgain/");
        ASSERT_EQ(again.size(), 1u) << "one wrong pair, one try-again";
        EXPECT_NEAR(again[0] - second, c.resetDelay, 0.03);
        for (Item* i : {&a, &b, &third}) {
            EXPECT_FALSE(isOpen(*i->o)) << "turned back when the pause ends";
            EXPECT_NEAR(i->o->localRotation().z, 0, 1e-4) << "standing straight after a wrong pair";
        }
        auto* m = w.get("GameController").get<PairGame>();
        EXPECT_EQ(m->score, 0);
        // Had the third tap counted, this would be 1 and the next tap would be paired with an item
        // already turned back.
        EXPECT_EQ(m->slotCounter, 0) << "the third tap did not open a try";
        EXPECT_TRUE(m->allowInput);
    }
}

TEST(PairGames, AfterARightPairTheToysKeepTheirTilt) {
    zb::test::World w;
    ASSERT_TRUE(w.load("ToyGrid"));
    w.advance(6);
    auto all = items(w);
    std::map<std::string, std::vector<zb::Object*>> byKind;
    for (auto& i : all) byKind[i.kind].push_back(i.o);
    // The map is sorted by kind, so its first and last entries give a matching pair and a toy of
    // another kind.
    auto& pair = byKind.begin()->second;
    zb::Object* other = byKind.rbegin()->second[0];
    fair::tapObject(w, *pair[0]);
    fair::tapObject(w, *pair[1]);
    w.advance(0.05);
    fair::tapObject(w, *other);  // shakes during the pause
    w.advance(0.1);
    // Together 0.75 s after the pair, of which the other toy shakes for up to 0.7 s, enough to
    // leave a tilt to measure.
    w.advance(0.6);
    EXPECT_FALSE(other->get<ToyGrid_Properties>()->tweenRotation->enabled()) << "its shake stops with the pair";
    EXPECT_GT(std::abs(other->localRotation().z), 0.01f) << "but it keeps the tilt it had";
    EXPECT_EQ(w.get("GameController").get<PairGame>()->score, 1);
}

TEST(PairGames, APairFoundByTouchBurstsAtBothFingersAndByMouseOnlyChimes) {
    for (bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        zb::test::World w;
        ASSERT_TRUE(w.load("MatchCards"));
        w.advance(6);
        w.clearEvents();
        std::map<std::string, std::vector<zb::Object*>> byLetter;
        for (auto& i : items(w)) byLetter[i.kind].push_back(i.o);
        auto& pair = byLetter["c"];
        // Looking up a missing letter makes an empty entry, so this check stops the test before
        // the pair is indexed.
        ASSERT_EQ(pair.size(), 2u);
        // The points are read before the first tap, because the cards leave the scene once they
        // are matched.
        zb::Vec3 a = zb::tapPoint(*pair[0]), b = zb::tapPoint(*pair[1]);
        if (touch) {
            w.tapAt(a);
            w.tapAt(b);
        } else {
            w.click("UI Root/Cards/" + pair[0]->name());
            w.click("UI Root/Cards/" + pair[1]->name());
        }
        auto bursts = fair::spawnsOf(w, "Prefabs/Fireworks");
        if (touch) {
            ASSERT_EQ(bursts.size(), 2u) << "one burst at each finger";
            // The bursts come in the order of the taps: the first at the first finger, the second
            // at the second.
            EXPECT_NEAR(bursts[0].x, a.x, 1);
            EXPECT_NEAR(bursts[0].y, a.y, 1);
            EXPECT_NEAR(bursts[1].x, b.x, 1);
            EXPECT_NEAR(bursts[1].y, b.y, 1);
        } else {
            EXPECT_TRUE(bursts.empty()) << "no finger, no fireworks";
        }
        EXPECT_EQ(zb::test::chimes(w), 1);
        // Longer than this game's 0.7 s delay, so the score and the removal are checked once the
        // pair has been settled.
        w.advance(0.8);
        EXPECT_EQ(w.get("GameController").get<PairGame>()->score, 1) << "the pair counts either way";
        EXPECT_FALSE(w.find("MatchCard_Properties[letter=c]")) << "and is gone";
    }
}
