// The weighted caller: the pick over every draw, the fetch of the table (fewer, more and bad
// values, no text), and the trial scene.
#include <gtest/gtest.h>

#include "online/function_caller.h"
#include "shell/build_settings.h"
#include "tests/support/world.h"

namespace zb::test {
namespace {

// Serves as both the setting's value and the key of the canned response; the two must match for a
// fetch to be answered.
const std::string kTable = "http://table.test/weights.txt";

// Each test gets a fresh world and a caller whose four functions only count their calls, so a pick
// shows up as one increment in the slot it chose.
class Caller : public ::testing::Test {
protected:
    void SetUp() override {
        // BuildSettings::current() outlives the test, so the old address is kept for TearDown to
        // put back.
        saved = BuildSettings::current().tableUrl;
        BuildSettings::current().tableUrl = kTable;
        caller = w->createObject("Caller")->add<FunctionCaller>();
        for (int i = 0; i < 4; ++i) caller->SetFunction(i, [this, i] { ++calls[static_cast<size_t>(i)]; });
        w.frame();
    }
    void TearDown() override { BuildSettings::current().tableUrl = saved; }
    int totalCalls() const { return calls[0] + calls[1] + calls[2] + calls[3]; }

    World w;
    // Belongs to the object made in w; valid only while that world lives.
    FunctionCaller* caller = nullptr;
    std::array<int, 4> calls{};
    std::string saved;
};

// Feeding each draw from 1 to 100 once, with no randomness, makes a slot's call count equal its
// share. With shares 50, 0, 0, 0 the draws 51 to 100 fall past the last range and call nothing.
TEST_F(Caller, EveryDrawCallsTheSlotOfItsRange) {
    struct Case {
        weighted::Shares shares;
        std::array<int, 4> calls;
    };
    const Case cases[] = {
        {{25, 25, 25, 25}, {25, 25, 25, 25}},
        {{100, 0, 0, 0}, {100, 0, 0, 0}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{50, 0, 0, 0}, {50, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        calls = {};
        caller->probabilities = c.shares;
        for (int a = 1; a <= 100; ++a) caller->callForDraw(a);
        EXPECT_EQ(calls, c.calls) << c.shares[0] << "," << c.shares[1];
    }
}

TEST_F(Caller, TheDrawReachesBothEndsOfOneToAHundred) {
    // Only a draw of 1 calls slot 0 here, and only a draw of 100 calls slot 1.
    caller->probabilities = {1, 98, 1, 0};
    // The ranges lie end to end: slot 0 owns 1, slot 1 owns 2 to 99, slot 2 owns 100. The shares
    // add up to 100, so each of the 3000 draws must land in a slot.
    for (int i = 0; i < 3000; ++i) caller->CallRandomFunction();
    EXPECT_GT(calls[0], 0);
    EXPECT_GT(calls[2], 0);
    EXPECT_EQ(totalCalls(), 3000);
}

// Values are stored as they are parsed: "10,x,20" leaves 10 in slot 0, then stops, so 20 is never
// read. Text after the fourth value is ignored, even an "x".
TEST_F(Caller, TheFetchUpdatesTheTableThenPicks) {
    struct Case {
        const char* name;
        bool served;  // false: the download fails
        std::string body;
        weighted::Shares before, after;
        // Does not depend on the draw: where 1 is expected the resulting shares total 100, and
        // after the bad piece they total 110, so a pick there would be noticed.
        int picks;  // calls made by the pick after the fetch
        bool parseError;
    };
    const Case cases[] = {
        {"four values", true, "25,25,25,25", {}, {25, 25, 25, 25}, 1, false},
        {"three keep slot 3", true, "10,20,30", {0, 0, 0, 40}, {10, 20, 30, 40}, 1, false},
        {"more than four", true, "25, 25, 25, 25, 99, x", {}, {25, 25, 25, 25}, 1, false},
        {"empty text keeps the table", true, "", {100, 0, 0, 0}, {100, 0, 0, 0}, 1, false},
        {"no download keeps the table", false, "", {100, 0, 0, 0}, {100, 0, 0, 0}, 1, false},
        {"bad piece: no pick", true, "10,x,20", {0, 0, 0, 100}, {10, 0, 0, 100}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls = {};
        // The cases share one world, so an earlier case's log lines must not count for this one.
        w.clearEvents();
        caller->probabilities = c.before;
        if (c.served) w.web().serve(kTable, {true, c.body, "", 1});
        else w.web().fail(kTable, "timed out");
        caller->CallFuntions();
        // Long enough for the response, due after one frame, to arrive and be handled.
        w.advance(0.1);
        EXPECT_EQ(caller->probabilities, c.after);
        EXPECT_EQ(totalCalls(), c.picks);
        bool logged = false;
        for (auto& l : w.logs()) logged = logged || l == "error: Error parsing remote configuration";
        EXPECT_EQ(logged, c.parseError);
    }
}

TEST(CallerTrialScene, OneOfTheFourFunctionsLogsPerFetch) {
    std::string saved = BuildSettings::current().tableUrl;
    BuildSettings::current().tableUrl = kTable;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        World::Options o;
        o.seed = seed;
        // A new world per seed varies the draw; four shares of 25 leave no draw without a
        // function, so the count is one for any seed.
        World w(o);
        w.web().serve(kTable, {true, "25,25,25,25", "", 2});
        ASSERT_TRUE(w.load("FunctionCallerTest"));
        w.advance(0.2);
        int called = 0;
        for (auto& l : w.logs(LogLevel::Info))
            for (const char* letter : {"A", "B", "C", "D"}) called += l == std::string("info: ") + letter + " was called";
        EXPECT_EQ(called, 1) << "seed " << seed;
        // Loading the scene alone must start the fetch, and exactly once.
        EXPECT_EQ(w.web().requested, std::vector<std::string>{kTable});
    }
    BuildSettings::current().tableUrl = saved;
}

}  // namespace
}  // namespace zb::test
