// Toy words on their real scenes: every toy of both word sets, reached through the seed, is
// built letter by letter by real drags. Each letter picked up is spoken; each placed letter
// but the last is praised with the chime; the last says the toy's name, and the win follows.
#include <gtest/gtest.h>

#include <optional>

#include "framework/player_farewell.h"
#include "minigames/rotation/toy_word_manager.h"
#include "tests/rotation_words/words_world.h"

namespace {

struct Toy {
    std::string scene;
    std::string toy;
    std::string word;
};

void PrintTo(const Toy& t, std::ostream* os) { *os << t.scene << "/" << t.toy; }

ToyWord_Manager& manager(zb::test::World& w) { return *w.get("GameController").get<ToyWord_Manager>(); }

// The first seed under which the scene picks this toy.
std::optional<std::uint64_t> seedFor(const Toy& t) {
    for (std::uint64_t seed = 1; seed <= 64; ++seed) {
        zb::test::World w(zb::test::World::Options::seeded(seed));
        if (w.load(t.scene) && manager(w).Winningtoy == t.toy) return seed;
    }
    return std::nullopt;
}

class ToyWords : public testing::TestWithParam<Toy> {};

TEST_P(ToyWords, TheWordIsBuiltByDragsAndTheLastLetterSaysTheToy) {
    const Toy& t = GetParam();
    auto seed = seedFor(t);
    ASSERT_TRUE(seed) << "no seed picks " << t.toy;
    zb::test::World w(zb::test::World::Options::seeded(*seed));
    ASSERT_TRUE(w.load(t.scene));
    ASSERT_EQ(w.logs(), std::vector<std::string>{});
    const int n = static_cast<int>(t.word.size());
    EXPECT_EQ(manager(w).targetScore, n);
    EXPECT_NE(w.find("UI Root/" + t.toy), nullptr) << "the toy's template is shown under UI Root";

    std::vector<std::string> spoken;
    for (int i = 0; i < n; ++i) {
        const std::string id(1, t.word[i]);
        if (i == n - 1) w.advance(3);
        EXPECT_EQ(w.count("call", "op", "WinDance"), 0) << "before letter " << id;
        const int chimesBefore = words::chimes(w);
        const int praiseBefore = words::linesFrom(w, "Lines/Congrats/");
        w.drag("Custom_Drag[id=" + id + "]", "Surface_Generic[id=" + id + "]");
        w.advance(0.1);
        spoken.push_back("Lines/Alphabet/" + id);
        if (i == n - 1) spoken.push_back("Lines/Misc/" + t.toy);
        EXPECT_EQ(words::oneShotsOn(w, "GameController/Narration"), spoken);
        EXPECT_EQ(manager(w).score, i + 1);
        const bool last = i == n - 1;
        EXPECT_EQ(words::chimes(w) - chimesBefore, last ? 0 : 1) << id;
        EXPECT_EQ(words::linesFrom(w, "Lines/Congrats/") - praiseBefore, last ? 0 : 1) << id;
        w.advance(2.5);  // let the letter and the praise line end, so the next one is heard
        w.waitVoiceQuiet();
    }
    auto drops = words::callTimes(w, "CorrectMatch");
    auto wins = words::callTimes(w, "WinDance");
    ASSERT_EQ(static_cast<int>(drops.size()), n);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_NEAR(wins[0] - drops.back(), 0.8, zb::test::World::kStep + 1e-6);
    EXPECT_EQ(words::linesFrom(w, "Lines/Congrats/"), n - 1);
    EXPECT_EQ(words::spawned(w, "Prefabs/Fireworks"), n);
    w.advance(PlayerFarewell::kShown + PlayerFarewell::kFade + 0.1);  // the characters' farewell
    EXPECT_EQ(w->findAllTagged("Player").size(), 0u);
    EXPECT_EQ(w.logs(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothWordSets, ToyWords,
                         testing::Values(Toy{"ToyWords", "Bus", "bus"}, Toy{"ToyWords", "Train", "train"},
                                         Toy{"ToyWords_2", "Dog", "dog"}, Toy{"ToyWords_2", "Cat", "cat"},
                                         Toy{"ToyWords_2", "Car", "car"}),
                         [](const testing::TestParamInfo<Toy>& i) { return i.param.toy; });

TEST(ToyWordsRules, ALetterOnAnotherPlaceComesBackAndScoresNothing) {
    zb::test::World w;
    ASSERT_TRUE(w.load("ToyWords_2"));
    const std::string word = manager(w).Winningtoy == "Dog" ? "dog" : manager(w).Winningtoy == "Cat" ? "cat" : "car";
    const std::string a(1, word[0]), b(1, word[1]);
    zb::Object& letter = w.get("Custom_Drag[id=" + a + "]");
    const zb::Vec3 start = letter.localPosition();
    w.drag("Custom_Drag[id=" + a + "]", "Surface_Generic[id=" + b + "]");
    w.advance(0.5);
    EXPECT_EQ(letter.localPosition(), start);
    EXPECT_EQ(manager(w).score, 0);
    EXPECT_EQ(words::oneShotsOn(w, "GameController/Narration"), std::vector<std::string>{"Lines/Alphabet/" + a});
}

}  // namespace
