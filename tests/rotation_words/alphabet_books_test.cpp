// The letter books on their real scene: eight pairs found by taps win; a pair of two colours
// resets both books; the first book of a pair cannot be tapped again; every colour shows one
// letter of its own and an unknown colour shows none.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "framework/player_farewell.h"
#include "minigames/rotation/match_book_book.h"
#include "minigames/rotation/match_book_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"
#include "tests/rotation_words/words_world.h"
#include "tests/support/solvers.h"

namespace {

// Taps books by colour and occurrence, then checks the manager's score and selection, the state of
// the books and the recorded events. The first tap of a pair selects and disables a book, and the
// second either removes both or resets both, so the order of taps within a test matters. Letters
// are dealt anew to the colours, which is why the tests read them from the labels and compare them
// with the manager instead of expecting fixed ones. One test writes a small scene of its own to
// reach colours that the real one does not have.
const char* const kColours[] = {"red", "blue", "green", "orange", "pink", "darkBlue", "yellow", "purple"};

MatchBook_Manager& manager(zb::test::World& w) { return *w.get("GameController").get<MatchBook_Manager>(); }

// The number picks between books of one colour: red and 2 give "MatchBook_Book[id=red]#2".
std::string book(const std::string& colour, int n) { return "MatchBook_Book[id=" + colour + "]#" + std::to_string(n); }

std::string letterOn(zb::Object& b) { return b.getInChildren<zb::Label>()->text(); }

TEST(AlphabetBooks, EightPairsTappedInTurnWinOnce) {
    zb::test::World w;
    ASSERT_TRUE(w.load("AlphabetBooks"));
    // Comparing with an empty list, rather than asking whether the log is empty, makes a failure
    // print the messages.
    ASSERT_EQ(w.logs(), std::vector<std::string>{});
    // The characters must be there at the start, or finding none after the farewell would prove
    // nothing.
    ASSERT_EQ(w->findAllTagged("Player").size(), 3u);

    std::vector<std::string> spoken;
    for (const char* c : kColours) {
        // Checked before each pair, so a dance called early, after one to seven pairs, is caught
        // with the colour it preceded.
        EXPECT_EQ(w.count("call", "op", "WinDance"), 0) << c;
        // The letter has to be read now, since the pair's books and their labels are gone after
        // the two taps.
        spoken.push_back("Lines/Alphabet/" + letterOn(w.get(book(c, 1))));
        w.tap(book(c, 1));
        w.tap(book(c, 2));
        w.advance(0.2);
        EXPECT_EQ(w.find(book(c, 1)), nullptr) << "both books of the pair are gone: " << c;
    }
    w.advance(1);
    EXPECT_EQ(manager(w).score, 8);
    EXPECT_EQ(words::oneShotsOn(w, "GameController/Narration"), spoken);
    EXPECT_EQ(words::spawned(w, "Prefabs/Fireworks"), 16);  // one burst at each tap of a pair
    EXPECT_EQ(words::chimes(w), 8);
    EXPECT_EQ(words::linesFrom(w, "Lines/Congrats/"), 0);  // this game gives no praise line
    auto checks = words::callTimes(w, "BlockPressed");
    auto wins = words::callTimes(w, "WinDance");
    ASSERT_EQ(wins.size(), 1u);
    // The last check is that of the sixteenth tap, which completes the eighth pair. The tolerance
    // is one simulation step, as a delay can only end on a step, plus a little for rounding.
    EXPECT_NEAR(wins[0] - checks.back(), 0.5, zb::test::World::kStep + 1e-6);
    // Built from the farewell's own constants, so the wait follows when those times change.
    w.advance(PlayerFarewell::kShown + PlayerFarewell::kFade + 0.1);  // the characters' farewell
    EXPECT_EQ(w->findAllTagged("Player").size(), 0u);
    EXPECT_EQ(w.logs(), std::vector<std::string>{});
}

TEST(AlphabetBooks, TwoColoursResetBothBooksStraightAndTappable) {
    zb::test::World w;
    ASSERT_TRUE(w.load("AlphabetBooks"));
    // These references are used after the mismatch, which is possible because a wrong pair is
    // reset and stays in the scene; books of a matched pair are removed.
    zb::Object& red = w.get(book("red", 1));
    zb::Object& blue = w.get(book("blue", 1));
    w.tap(book("red", 1));
    w.advance(0.1);
    EXPECT_TRUE(red.get<zb::RotationTween>()->enabled());
    EXPECT_NE(red.localRotation().z, 0.f) << "the first book wobbles";

    w.tap(book("blue", 1));
    w.advance(0.3);
    EXPECT_EQ(manager(w).score, 0);
    EXPECT_EQ(manager(w).selectedBlocks, 0);
    EXPECT_EQ(words::linesFrom(w, "Lines/TryAgain/"), 1);
    // Both books are checked, as the first was wobbling and disabled while the second had only
    // just been tapped.
    for (zb::Object* b : {&red, &blue}) {
        EXPECT_FALSE(b->get<zb::RotationTween>()->enabled()) << b->name();
        EXPECT_TRUE(b->get<zb::Button>()->enabled()) << b->name();
        EXPECT_EQ(b->localRotation(), zb::Vec3(0, 0, 0)) << b->name();
    }
    w.tap(book("red", 1));
    EXPECT_EQ(manager(w).selectedBlocks, 1) << "a reset book can be tapped again";
}

TEST(AlphabetBooks, TheFirstBookOfAPairCannotBeTappedTwice) {
    zb::test::World w;
    ASSERT_TRUE(w.load("AlphabetBooks"));
    w.tap(book("green", 1));
    EXPECT_FALSE(w.get(book("green", 1)).get<zb::Button>()->enabled());
    w.tap(book("green", 1));
    w.advance(0.5);
    EXPECT_EQ(manager(w).selectedBlocks, 1);
    EXPECT_EQ(manager(w).score, 0);
    // The second tap met a disabled button and never reached the manager. Had it done so, the book
    // would have been paired with itself.
    EXPECT_EQ(w.count("call", "op", "BlockPressed"), 1);

    w.tap(book("green", 2));  // its real partner still makes the pair
    EXPECT_EQ(manager(w).score, 1);
}

TEST(AlphabetBooks, EachColourShowsItsOwnLetterOnBothBooksInTheCoverSquare) {
    zb::test::World w;
    ASSERT_TRUE(w.load("AlphabetBooks"));
    // A set keeps equal letters once, so two books that agree leave one entry and two that differ
    // leave two.
    std::map<std::string, std::set<std::string>> byColour;
    for (auto& handle : manager(w).alphabetGos) {
        zb::Object* b = handle.get();
        ASSERT_NE(b, nullptr);
        auto* label = b->getInChildren<zb::Label>();
        EXPECT_EQ(label->object()->localPosition(), zb::Vec3(-8, 6, 0));
        EXPECT_EQ(label->width, 70.f);
        EXPECT_EQ(label->height, 62.f);
        byColour[b->get<MatchBook_Book>()->id].insert(label->text());
    }
    std::set<std::string> letters;
    for (const char* c : kColours) {
        // Indexing the map creates an empty set for a colour with no book; the assert then stops
        // the test before begin() is read from it.
        ASSERT_EQ(byColour[c].size(), 1u) << c;
        const std::string& l = *byColour[c].begin();
        EXPECT_EQ(l.size(), 1u) << c;
        EXPECT_EQ(l, manager(w).GetCorrectLetter(c));
        letters.insert(l);
    }
    EXPECT_EQ(letters.size(), 8u) << "eight colours, eight different letters";
    // Letters given to a colour leave the manager's alphabet, so 18 remain; this is what keeps two
    // colours from sharing one.
    EXPECT_EQ(manager(w).alphabet.size(), 26u - 8u);
}

TEST(AlphabetBooks, AnUnknownColourShowsAnEmptyLabel) {
    const std::string dir = zb::test::tempDir("books");
    // Each label starts as "?", so an empty text later proves that the manager wrote it. Name and
    // colour are pasted into the JSON unescaped and must hold no quotes or backslashes.
    auto bookJson = [](const std::string& name, const std::string& colour) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "MatchBook_Book", "id": ")" + colour +
               R"("}], "children": [{"name": "Letter", "components": [{"type": "Label", "text": "?"}]}]})";
    };
    // The manager's list refers to the books by name, so these names must match those given to
    // bookJson. One book per colour is enough, as nothing is paired here.
    zb::test::writeFile(dir + "/Books.json", R"({"objects": [)" + bookJson("Red", "red") + "," + bookJson("Lime", "lime") +
                                                 "," + bookJson("LightBlue", "lightBlue") +
                                                 R"(, {"name": "GameController", "tag": "GameController", "components": [
                                 {"type": "MatchBook_Manager", "alphabetGos": ["Red", "Lime", "LightBlue"]}]}]})");
    zb::test::World w(zb::test::World::Options::inFolder(dir));
    ASSERT_TRUE(w.load("Books"));
    // The known colour is the control: it shows that the manager did deal letters in this small
    // scene.
    EXPECT_EQ(letterOn(w.get("Red")).size(), 1u);
    EXPECT_EQ(letterOn(w.get("Lime")), "");
    EXPECT_EQ(letterOn(w.get("LightBlue")), "") << "the light blue books carry the id \"blue\"";
}

}  // namespace

namespace {

// A child (or the monkey) may leave a book selected; the shared solver must still win, and must
// not touch the books that its first tap matched and removed.
TEST(AlphabetBooks, TheSolverWinsWithABookLeftSelected) {
    zb::test::World w;
    ASSERT_TRUE(w.load("AlphabetBooks"));
    // Taking the second blue book means that a solver starting with the first one completes a pair
    // at once, and its next planned tap would be on a book already gone.
    w.tap(book("blue", 2));
    w.advance(0.3);
    // Leaves only what the solver does in the event record.
    w.clearEvents();
    EXPECT_TRUE(zb::test::solveScene(w, "AlphabetBooks"));
}

}  // namespace
