// The counting quizzes on their real scenes: the four answers are the right number and three
// different wrong ones from 1 to 10, the right one on answer0; the bear shows the teeth it still
// has and counts them aloud two seconds apart, counting again starts over with every tooth at
// rest, and the right answer stops the count; the thermometer rises a mark a second and only then
// shows its answers in words, the right one reacting once; the bowl shows as many fish as asked.
#include <gtest/gtest.h>

#include <set>

#include "minigames/arctic/fish_manager.h"
#include "minigames/arctic/polar_bear_manager.h"
#include "minigames/arctic/thermometer_manager.h"
#include "platform/ui/label.h"
#include "tests/arctic/arctic_play.h"

namespace {

using namespace arctic;

// The result keeps the answers' own order, so index 0 is the text of answer0. The labels are
// looked up by path in the scene, which also reaches them while the answers are hidden: the
// thermometer test reads them before its rise.
std::vector<std::string> answerTexts(World& w) {
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i)
        out.push_back(w->findByPath("UI Root/Answers/answer" + std::to_string(i) + "/Label")->get<zb::Label>()->text());
    return out;
}

// A handle whose object is gone counts as 0, like an inactive one, because the handle is tested
// before isActive is asked. The true or false result is added as 1 or 0.
int activeCount(const std::vector<zb::Weak<zb::Object>>& objects) {
    int n = 0;
    for (auto& o : objects) n += o && o->isActive();
    return n;
}

TEST(ArcticQuiz, FourDifferentAnswersWithTheRightOneOnAnswerZeroAndTheRightCountShown) {
    // The scene draws its numbers from the seed, so the rules are checked on eight fixed draws
    // that repeat from run to run.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        World::Options o;
        o.seed = seed;
        {
            // The inner braces end this world before the fish world is made from the same options.
            World w(o);
            ASSERT_TRUE(w.load("PolarBear"));
            auto& m = manager<PolarBearManager>(w);
            // Removing 3 teeth leaves 7 - 3 = 4 as the answer. The bounds 2 and 6 below therefore
            // allow 5 to 1 teeth to be removed.
            EXPECT_EQ(m.winningNum, 7 - m.teethToRemove);
            EXPECT_GE(m.winningNum, 2);
            EXPECT_LE(m.winningNum, 6);
            EXPECT_EQ(activeCount(m.teethObjects), m.winningNum) << "the bear shows the teeth it has";
            // teethObjects holds all seven teeth, shown or not, while teeth lists just the ones
            // still in the mouth.
            EXPECT_EQ(static_cast<int>(m.teeth.size()), m.winningNum);
            auto t = answerTexts(w);
            EXPECT_EQ(t[0], std::to_string(m.winningNum));
            // A set drops duplicates, so texts such as 4, 7, 7, 2 would give size 3 and fail.
            EXPECT_EQ(std::set<std::string>(t.begin(), t.end()).size(), 4u) << "four different answers";
        }
        {
            World w(o);
            ASSERT_TRUE(w.load("Fish"));
            auto& m = manager<Fish_Manager>(w);
            EXPECT_EQ(activeCount(m.fishObjects), m.numberOfFishInBowl) << "exactly as many fish as the answer";
            auto t = answerTexts(w);
            EXPECT_EQ(t[0], std::to_string(m.numberOfFishInBowl));
            EXPECT_EQ(std::set<std::string>(t.begin(), t.end()).size(), 4u);
            for (auto& s : t) EXPECT_TRUE(std::stoi(s) >= 1 && std::stoi(s) <= 10) << s;
        }
    }
}

TEST(PolarBear, TheCountSpeaksEachToothTwoSecondsApartWithAChime) {
    World w;
    ASSERT_TRUE(w.load("PolarBear"));
    auto& m = manager<PolarBearManager>(w);
    w.advance(6);
    // The log is emptied before the tap, not after it, because the first number and its chime come
    // with the tap itself.
    w.clearEvents();
    double start = tap(w, "UI Root/Start");
    EXPECT_FALSE(w.find("UI Root/Start")) << "the start button is gone";
    // With 4 teeth the numbers start at 0, 2, 4 and 6 s and this waits 9 s, long enough for a
    // surplus fifth number at 8 s to show up.
    w.advance(2.0 * m.winningNum + 1);
    auto counted = zb::test::playsOn(w, "UI Root/GameController/Counting", true);
    ASSERT_EQ(static_cast<int>(counted.size()), m.winningNum);
    auto chimes = chimeTimes(w);
    // This has to stop the test on a mismatch, because the loop below uses one index for both
    // lists.
    ASSERT_EQ(chimes.size(), counted.size()) << "each tooth with the chime";
    for (size_t i = 0; i < counted.size(); ++i) {
        EXPECT_EQ(counted[i].clip, "Lines/Numbers/" + std::to_string(i + 1));
        EXPECT_NEAR(counted[i].t - start, 2.0 * static_cast<double>(i), 0.02);
        EXPECT_NEAR(chimes[i], counted[i].t, 0.02);
    }
    EXPECT_FALSE(m.counting()) << "the count ends after the last tooth";
}

TEST(PolarBear, CountingAgainStartsOverWithEveryToothAtRestAndTheRightAnswerStopsTheCount) {
    World w;
    ASSERT_TRUE(w.load("PolarBear"));
    auto& m = manager<PolarBearManager>(w);
    w.tap("UI Root/Start");
    w.advance(2.5);  // the second tooth is pulsing
    w.clearEvents();
    double again = tap(w, "UI Root/CountAgain");
    // Rest scales by index in teethObjects. They differ, and the third is mirrored by its negative
    // x, so resetting all teeth to one common scale would fail here.
    const zb::Vec3 rest[7] = {{1.3f, 1.3f, 1.3f}, {1.75f, 1.75f, 1.75f}, {-1.75f, 1.75f, 1.75f}, {1.3f, 1.3f, 1.3f},
                              {1.3f, 1.3f, 1.3f}, {1.3f, 1.3f, 1.3f},    {1.3f, 1.3f, 1.3f}};
    // The first tooth of the new count has already begun to pulse; every other one is at rest.
    for (size_t i = 0; i < 7; ++i)
        if (m.teethObjects[i] != m.teeth[0]) {
            // The comparison is exact: a tooth left part way through its pulse does not pass.
            EXPECT_EQ(m.teethObjects[i]->localScale(), rest[i]) << "tooth " << i + 1 << " at rest";
        }
    int pulsing = 0;
    for (auto& t : m.teethTween) pulsing += t->enabled();
    EXPECT_LE(pulsing, 1) << "only the first tooth of the new count pulses";
    auto counted = zb::test::playsOn(w, "UI Root/GameController/Counting", true);
    ASSERT_FALSE(counted.empty());
    EXPECT_EQ(counted[0].clip, "Lines/Numbers/1") << "the count starts over";
    EXPECT_NEAR(counted[0].t, again, 0.02);

    w.advance(0.5);
    // This is half a second into the new count. At least two teeth are left in any draw, so a
    // second number is still due 1.5 s from here and the tap really interrupts something.
    w.tap("UI Root/Answers/answer0");
    EXPECT_FALSE(m.counting()) << "the right answer stops the count at once";
    // Whatever the tap itself set off is dropped here, so the checks below see only sounds that
    // start afterwards.
    w.clearEvents();
    w.advance(5);
    EXPECT_TRUE(zb::test::playsOn(w, "UI Root/GameController/Counting", true).empty()) << "no number after the answer";
    auto said = zb::test::oneShotsOn(w, "UI Root/GameController/Narration");
    EXPECT_TRUE(said.empty()) << "the answer was spoken on the answer tap, not later";
}

TEST(Thermometer, ItRisesAMarkASecondAndOnlyThenShowsItsAnswersInWords) {
    World w;
    ASSERT_TRUE(w.load("Thermometer"));
    auto& m = manager<Thermometer_Manager>(w);
    const int n = m.winningNumber;
    EXPECT_FALSE(w.find("UI Root/Answers/answer0")) << "no answers before the rise";
    // The texts are already set while the answers are hidden, which lets them be checked before
    // the rise.
    auto t = answerTexts(w);
    EXPECT_EQ(t[0], Thermometer_Manager::ConvertNumberToString(n));
    EXPECT_EQ(std::set<std::string>(t.begin(), t.end()).size(), 4u);

    w.clearEvents();
    double start = tap(w, "UI Root/Start");
    std::vector<double> shown;
    // With n = 4 the marks come at 0, 1, 2 and 3 s and the answers at 5 s. The loop runs to 6.5 s,
    // so answers that fail to appear are caught too.
    while (w->now() < start + n + 2.5) {
        w.frame();
        bool answers = w.find("UI Root/Answers/answer0") != nullptr;
        // Negative until the last mark is due: for n = 4, one second after the start it is 1 - 3 =
        // -2, so an answer visible then fails the check.
        double sinceLastMark = w->now() - (start + n - 1);
        if (answers) EXPECT_GT(sinceLastMark, 2 - 0.02) << "no answers before the rise is over";
        else EXPECT_LT(sinceLastMark, 2 + 0.02) << "the answers come 2 s after the last mark";
    }
    // rfind with position 0 tests whether the name starts with the folder, so other textures set
    // on the same object are not taken for marks.
    for (auto& e : w.eventsOf("texture"))
        if (e.str("object") == "UI Root/Thermometer" && e.str("value").rfind("Games/Thermometers/", 0) == 0)
            shown.push_back(e.t);
    ASSERT_EQ(static_cast<int>(shown.size()), n);
    // The first mark comes with the tap, hence mark i + 1 at i seconds.
    for (int i = 0; i < n; ++i) EXPECT_NEAR(shown[static_cast<size_t>(i)] - start, i, 0.02) << "mark " << i + 1;
    EXPECT_EQ(w.get("UI Root/Thermometer").get<zb::Picture>()->textureName(), "Games/Thermometers/" + std::to_string(n));
    EXPECT_EQ(w.count("play", "clip", "SoundFx/Arctic/tick"), n) << "a tick a mark";
    ASSERT_TRUE(w.find("UI Root/Answers/answer0"));

    w.tap("UI Root/Answers/answer0");
    w.advance(0.3);
    // The second tap falls 0.3 s after the first, and the two together may produce a single
    // EndGame call.
    w.tap("UI Root/Answers/answer0");
    w.advance(2);
    EXPECT_EQ(w.count("call", "op", "EndGame"), 1) << "the right answer reacts once";
}

TEST(Thermometer, NumbersInWords) {
    // Besides 1 to 10 the table holds 0 and 11, one step outside the range on either side; both
    // must read as Ten.
    const std::pair<int, const char*> kWords[] = {{1, "One"},  {2, "Two"},  {3, "Three"}, {4, "Four"},
                                                  {5, "Five"}, {6, "Six"},  {7, "Seven"}, {8, "Eight"},
                                                  {9, "Nine"}, {10, "Ten"}, {0, "Ten"},   {11, "Ten"}};
    for (auto& [n, word] : kWords) EXPECT_EQ(Thermometer_Manager::ConvertNumberToString(n), word) << n;
}

}  // namespace
