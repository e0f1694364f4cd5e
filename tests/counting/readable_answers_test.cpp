// Quiz answers a child can pick without reading: each clock answer carries a small clock at its
// hour, the big clock is numbered 1 to 12, and the answers are read out once after the question,
// in reading order; the thermometer's answers carry their numerals and its scale is numbered.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "tests/counting/counting_kit.h"
#include "tests/support/trace_queries.h"

namespace {

using counting::World;

struct ClockQuiz {
    std::string scene;
    std::string answers;     // the parent of the answer buttons ("" = found by their name)
    std::string textLabel;   // the answer's child label with its words
    std::string facePrefix;  // the small clock's texture, before the hour
    std::string bigClock;    // the object whose labels number the face
    std::string question;    // the source of the spoken question
    std::string narration;   // the source that reads the answers
};

void PrintTo(const ClockQuiz& q, std::ostream* os) { *os << q.scene; }

const ClockQuiz kClocks[] = {
    {"DoctorWhatTime", "UI Root/Choices", "Label", "Games/Clocks/", "UI Root/Clock", "UI Root/Speaker/Voice",
     "GameController/Narration"},
    {"FairgroundWhatTime", "", "Text", "Games/FairClocks/clock_", "Clock", "UI Root/Speaker/Message",
     "UI Root/GameController/Narration"},
};

// The hour an answer's words name: a numeral ("9 o'clock") or a word ("Nine O'Clock").
int hourIn(const std::string& words) {
    static const char* const kWords[] = {"One",   "Two",   "Three", "Four", "Five",   "Six",
                                         "Seven", "Eight", "Nine",  "Ten",  "Eleven", "Twelve"};
    for (int h = 12; h >= 1; --h)
        if (words.rfind(std::to_string(h) + " ", 0) == 0 || words.rfind(std::string(kWords[h - 1]) + " ", 0) == 0) return h;
    return 0;
}

struct Answer {
    zb::Object* box;
    int hour;
};

std::vector<Answer> answersOf(World& w, const ClockQuiz& q) {
    std::vector<Answer> out;
    w.engine().forEachObject([&](zb::Object& o) {
        zb::Object* text = o.child(q.textLabel);
        if (!o.child("Face") || !text || !text->get<zb::Label>()) return;
        if (!q.answers.empty() && (!o.parent() || o.parent()->path() != q.answers)) return;
        out.push_back({&o, hourIn(text->get<zb::Label>()->text())});
    });
    // Reading order: the top row first, each row from the left.
    std::sort(out.begin(), out.end(), [](const Answer& a, const Answer& b) {
        auto pa = a.box->worldPosition(), pb = b.box->worldPosition();
        if (std::abs(pa.y - pb.y) > 40) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return out;
}

class ClockQuizzes : public ::testing::TestWithParam<ClockQuiz> {};

TEST_P(ClockQuizzes, EachAnswerShowsItsHourOnASmallClockAndTheBigClockIsNumbered) {
    const ClockQuiz& q = GetParam();
    for (std::uint64_t seed : {1u, 2u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto w = counting::open(q.scene, true, seed);
        auto answers = answersOf(*w, q);
        ASSERT_EQ(answers.size(), 3u);
        for (auto& a : answers) {
            ASSERT_GT(a.hour, 0) << "the words name an hour";
            EXPECT_EQ(a.box->child("Face")->get<zb::Picture>()->textureName(), q.facePrefix + std::to_string(a.hour))
                << "the small clock shows the hour its words say";
        }
        zb::Object* clock = w->find(q.bigClock);
        ASSERT_TRUE(clock);
        std::set<std::string> numerals;
        for (auto& c : clock->children())
            if (auto* l = c->get<zb::Label>()) numerals.insert(l->text());
        std::set<std::string> expected;
        for (int h = 1; h <= 12; ++h) expected.insert(std::to_string(h));
        EXPECT_EQ(numerals, expected) << "the big clock shows the numerals 1 to 12";
    }
}

TEST_P(ClockQuizzes, TheAnswersAreReadOnceAfterTheQuestionInReadingOrder) {
    const ClockQuiz& q = GetParam();
    auto w = counting::open(q.scene, true, 2);
    w->advance(20);
    auto answers = answersOf(*w, q);
    std::vector<std::string> expected;
    for (auto& a : answers) expected.push_back("Lines/times/time_" + std::to_string(a.hour));
    auto read = zb::test::playsOn(*w, q.narration, false);
    std::vector<std::string> clips;
    for (auto& p : read) clips.push_back(p.clip);
    EXPECT_EQ(clips, expected) << "each answer once, top to bottom and left to right";
    auto asked = zb::test::playsOn(*w, q.question, false);
    ASSERT_FALSE(asked.empty());
    ASSERT_FALSE(read.empty());
    const double questionEnd = asked.front().t + w->engine().resources().clip(asked.front().clip)->length;
    EXPECT_GE(read.front().t, questionEnd - 0.02) << "the reading starts once the question has been asked";
    for (auto& a : answers) EXPECT_FLOAT_EQ(a.box->localScale().x, 1.0f) << "every answer back at its size";
}

TEST_P(ClockQuizzes, TheRightAnswerEndsTheReading) {
    const ClockQuiz& q = GetParam();
    auto w = counting::open(q.scene, true, 2);
    auto asked = zb::test::playsOn(*w, q.question, false);
    ASSERT_FALSE(asked.empty());
    w->advance(w->engine().resources().clip(asked.front().clip)->length + 0.3);  // the first answer is being read
    ASSERT_EQ(zb::test::playsOn(*w, q.narration, false).size(), 1u);
    w->tap("button:CorrectAnswer");
    w->advance(6);
    EXPECT_EQ(zb::test::playsOn(*w, q.narration, false).size(), 1u) << "no answer read after the right one";
    for (auto& a : answersOf(*w, q)) EXPECT_FLOAT_EQ(a.box->localScale().x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(All, ClockQuizzes, ::testing::ValuesIn(kClocks), [](const auto& info) { return info.param.scene; });

TEST(Thermometer, EachAnswerCarriesItsNumeralAndTheScaleIsNumbered) {
    static const char* const kWords[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    for (std::uint64_t seed : {1u, 4u}) {
        auto w = counting::open("Thermometer", true, seed);
        w->tap("UI Root/Start");
        w->advance(13);  // the answers show once the thermometer has risen
        std::set<std::string> shown;
        for (int i = 0; i < 4; ++i) {
            const std::string a = "UI Root/Answers/answer" + std::to_string(i);
            const std::string word = w->get(a + "/Label").get<zb::Label>()->text();
            const std::string numeral = w->get(a + "/Numeral").get<zb::Label>()->text();
            ASSERT_FALSE(numeral.empty());
            EXPECT_EQ(word, kWords[std::stoi(numeral) - 1]) << "the numeral beside the word is its number";
            shown.insert(numeral);
        }
        EXPECT_EQ(shown.size(), 4u);
    }
    auto w = counting::open("Thermometer", true, 1);
    std::vector<std::string> marks;
    for (auto& c : w->get("UI Root/Thermometer").children())
        if (auto* l = c->get<zb::Label>()) marks.push_back(l->text());
    EXPECT_EQ(marks, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

}  // namespace
