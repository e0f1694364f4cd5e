// The patrol's toy words on the real scene: the scene plays the longer words (tank, lion,
// chicken, chicken half of the time); each letter is spoken on pick-up and praised with a
// chime, the last one says the whole word instead, without a chime, and wins 0.7 s later.
// "chicken" shows one letter in place, so its six drops complete the word. Without the switch
// the words are frog or moon.
#include "minigames/rescue/toy_word_patrol_manager.h"
#include "platform/ui/label.h"
#include "tests/rescue/rescue_world.h"

#include <map>

namespace rescue {
namespace {

ToyWord_Patrol_Manager& manager(World& w) { return *w.get("UI Root/GameController").get<ToyWord_Patrol_Manager>(); }

// The word as the tiles in the word row read it, left to right ("?" for an open place).
std::string wordShown(World& w) {
    std::map<float, std::string> row;
    w.engine().forEachObject([&](zb::Object& o) {
        if (!o.isActiveInTree()) return;
        const zb::Vec3 p = o.worldPosition();
        if (std::abs(p.y - (-40)) > 1) return;
        if (auto* s = o.get<Surface_Generic>(); s && s->id != Surface_Generic::kFilled) row[p.x] = "?";
        if (o.get<Custom_Drag>() || o.name().rfind("Given_", 0) == 0) row[p.x] = o.getInChildren<zb::Label>()->text();
    });
    std::string word;
    for (auto& [x, letter] : row) word += letter;
    return word;
}

// The first seed from 1 whose scene builds the word.
std::uint64_t seedFor(const std::string& word) {
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
        World::Options o;
        o.seed = seed;
        World w(o);
        w.load("ToyWord_Patrol");
        if (manager(w).winningWord == word) return seed;
    }
    ADD_FAILURE() << "no seed draws " << word;
    return 1;
}

TEST(ToyWordPatrol, TheSceneDrawsTheLongerWordsAndChickenHalfOfTheTime) {
    std::map<std::string, int> drawn;
    const std::map<std::string, int> targets = {{"tank", 4}, {"lion", 4}, {"chicken", 6}};
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
        World::Options o;
        o.seed = seed;
        World w(o);
        ASSERT_TRUE(w.load("ToyWord_Patrol"));
        auto& m = manager(w);
        ASSERT_TRUE(targets.count(m.winningWord)) << m.winningWord;
        EXPECT_EQ(m.targetScore, targets.at(m.winningWord));
        EXPECT_TRUE(
            w.find("UI Root/" + std::string(1, static_cast<char>(std::toupper(m.winningWord[0]))) + m.winningWord.substr(1)))
            << "the word's toy and letters are shown";
        ++drawn[m.winningWord];
    }
    EXPECT_GT(drawn["tank"], 15);
    EXPECT_GT(drawn["lion"], 15);
    EXPECT_GT(drawn["chicken"], 45) << "chicken comes half of the time";
    EXPECT_LT(drawn["chicken"], 75);
}

TEST(ToyWordPatrol, TheShortListGivesFrogOrMoonOfFourLettersEach) {
    std::map<std::string, int> drawn;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        World::Options o = withFlag("ToyWord_Patrol", "isToyWords2", false);
        o.seed = seed;
        World w(o);
        ASSERT_TRUE(w.load("ToyWord_Patrol"));
        auto& m = manager(w);
        ++drawn[m.winningWord];
        EXPECT_EQ(m.targetScore, 4);
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(dropOne(w)) << m.winningWord << " has a letter for drop " << i + 1;
            w.advance(0.5);
        }
        w.advance(1);
        EXPECT_EQ(danceTimes(w).size(), 1u) << m.winningWord;
    }
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn["frog"], 3);
    EXPECT_GT(drawn["moon"], 3);
}

class ToyWordWin : public testing::TestWithParam<std::string> {};

TEST_P(ToyWordWin, TheLastLetterCompletesTheWordSaysItAndWinsWithoutAChime) {
    const std::string word = GetParam();
    World::Options o;
    o.seed = seedFor(word);
    World w(o);
    ASSERT_TRUE(w.load("ToyWord_Patrol"));
    auto& m = manager(w);
    ASSERT_EQ(m.winningWord, word);
    w.advance(4);
    w.clearEvents();
    std::vector<std::string> picked;
    for (int i = 0; i < m.targetScore; ++i) {
        auto [item, place] = nextDrop(w);
        ASSERT_TRUE(item) << "a letter left for drop " << i + 1;
        picked.push_back("Lines/Alphabet/" + item->get<Custom_Drag>()->id);
        EXPECT_TRUE(danceTimes(w).empty());
        EXPECT_NE(wordShown(w).find('?'), std::string::npos) << "the word is not complete before the last drop";
        dropOne(w);
        w.advance(i + 1 < m.targetScore ? 3.0 : 0.0);
    }
    EXPECT_EQ(wordShown(w), [&] {
        std::string upper;
        for (char c : word) upper += static_cast<char>(std::toupper(c));
        return upper;
    }()) << "the last drop completes the word";
    EXPECT_FALSE(nextDrop(w).first) << "no place is left open";
    const double last = callTimes(w, "CorrectMatch").back();
    w.advance(1);

    EXPECT_EQ(oneShotsOn(w, kNarration), picked) << "each letter picked up is spoken";
    auto said = playsOn(w, kSoundFx, false);
    ASSERT_EQ(said.size(), 1u) << "the word is said once, at the win";
    EXPECT_EQ(said[0].clip, "Lines/Games/word_" + word);
    EXPECT_NEAR(said[0].t, last, 1e-9);
    EXPECT_TRUE(w->resources().hasClip(said[0].clip));
    EXPECT_EQ(chimes(w), m.targetScore - 1) << "no chime on the last letter";
    EXPECT_EQ(praises(w), m.targetScore - 1);
    auto dances = danceTimes(w);
    ASSERT_EQ(dances.size(), 1u);
    EXPECT_NEAR(dances[0] - last, 0.7, 0.02) << "the dance comes 0.7 s after the last letter";
}

INSTANTIATE_TEST_SUITE_P(Words, ToyWordWin, testing::Values("tank", "lion", "chicken"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace rescue
