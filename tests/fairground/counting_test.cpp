// The two counting games: the number asked for stays in its range (the haunted house never
// asks for 1 or 2, the roller coaster never for fewer than 4); the four answers are different
// numbers from 1 to 10 with the answer on label 0 only, and the answer buttons change places
// from game to game in both. The haunted-house light flashes 0.5 s after start and then every
// 2 s, and the answers appear 1 s after the last flash with the light still on.
#include <gtest/gtest.h>

#include <set>

#include "minigames/fairground/haunted_house_manager.h"
#include "minigames/fairground/rollacoaster_manager.h"
#include "tests/fairground/fair_play.h"

namespace {

struct Counting {
    const char* scene;
    int fewest;
};

template <class M>
void checkAnswers(zb::test::World& w, const char* scene, int fewest, std::set<std::pair<int, int>>& answerPlaces) {
    auto* m = w.get("GameController").get<M>();
    EXPECT_GE(m->winningNumber, fewest);
    EXPECT_LE(m->winningNumber, 10);
    std::set<std::string> shown;
    for (size_t i = 0; i < m->numberLabels.size(); ++i) {
        std::string text = m->numberLabels[i]->text();
        int n = std::stoi(text);
        EXPECT_TRUE(n >= 1 && n <= 10) << scene << " label " << i << ": " << text;
        EXPECT_EQ(n == m->winningNumber, i == 0) << scene << ": only label 0 shows the answer";
        shown.insert(text);
    }
    EXPECT_EQ(shown.size(), 4u) << scene << ": four different numbers";
    zb::Vec3 p = m->numberObjects[0]->worldPosition();
    answerPlaces.insert({int(p.x), int(p.y)});
}

}  // namespace

TEST(Counting, TheAnswersAreFourDifferentNumbersAndTheRightOneMovesAround) {
    std::set<std::pair<int, int>> house, coaster;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        zb::test::World a(zb::test::World::Options::seeded(seed));
        ASSERT_TRUE(a.load("HauntedHouse"));
        checkAnswers<HauntedHouse_Manager>(a, "HauntedHouse", 3, house);
        zb::test::World b(zb::test::World::Options::seeded(seed));
        ASSERT_TRUE(b.load("Rollacoaster"));
        checkAnswers<Rollacoaster_Manager>(b, "Rollacoaster", 4, coaster);
    }
    EXPECT_GE(house.size(), 3u) << "the haunted house's answer button is not always in one place";
    EXPECT_GE(coaster.size(), 3u) << "the roller coaster's answer button is not always in one place";
}

TEST(Counting, TheHauntedHouseFlashesOnItsBeatAndThenShowsTheAnswers) {
    zb::test::World w;
    ASSERT_TRUE(w.load("HauntedHouse"));
    auto* m = w.get("GameController").get<HauntedHouse_Manager>();
    int n = m->winningNumber;
    w.advance(6);
    w.clearEvents();
    EXPECT_FALSE(w.find("button:CorrectAnswerPressed")) << "the answers wait for the count";
    w.tap("button:StartPressed");
    ASSERT_EQ(zb::test::callTimes(w, "StartPressed").size(), 1u);
    double t0 = zb::test::callTimes(w, "StartPressed")[0];
    EXPECT_FALSE(w.find("button:StartPressed")) << "the start button goes while counting";
    std::vector<double> onAt;
    w.advance(0.5 + 2.0 * (n - 1) + 0.9);
    for (auto& e : w.events)
        if (e.ev == "active" && e.str("object") == "UI Root/Light" && e.field("value") && e.field("value")->boolean)
            onAt.push_back(e.t - t0);
    ASSERT_EQ(onAt.size(), static_cast<size_t>(n)) << "one flash a count";
    for (int i = 0; i < n; ++i) EXPECT_NEAR(onAt[i], 0.5 + 2.0 * i, 0.02);
    auto counted = zb::test::oneShotsOn(w, "UI Root/GameController/Narration");
    ASSERT_EQ(counted.size(), static_cast<size_t>(n));
    EXPECT_EQ(counted.back(), "Lines/Numbers/" + std::to_string(n));
    EXPECT_FALSE(w.find("button:CorrectAnswerPressed")) << "not yet: 1 s after the last flash";
    w.advance(0.15);
    EXPECT_TRUE(w.find("button:CorrectAnswerPressed")) << "the answers are there";
    EXPECT_TRUE(w.find("button:StartPressed")) << "and the child may count again";
    EXPECT_TRUE(w.get("UI Root/Light").isActive()) << "the light stays on after the last flash";

    w.tap("button:WrongAnswerPressed");
    w.advance(0.2);
    EXPECT_EQ(zb::test::appLines(w, "Lines/TryAgain/"), 1) << "a wrong number is a wrong answer";
    EXPECT_TRUE(fair::winTimes(w).empty());
}
