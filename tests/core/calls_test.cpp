// Delayed and repeating calls by name, named messages, and the frame's order of phases.
#include <gtest/gtest.h>

#include "tests/core/probe.h"

namespace zb::test {

namespace {
// A carries two components that both handle Ping, while B has a Probe alone. The labels tell their
// entries apart in the journal.
const char* kScene = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "label": "a"}, {"type": "Echo"}]},
  {"name": "B", "components": [{"type": "Probe", "label": "b"}]}
]})";
}

TEST(Calls, DelayedCallsFireInDueOrderThenInOrderMade) {
    CoreWorld w("due");
    w.scene("S", kScene);
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    auto* a = w.engine.findByName("A")->get<Probe>();
    auto* b = w.engine.findByName("B")->get<Probe>();
    // B's call is made before A's for the same 0.5 s although A comes first in the scene, so the
    // expected a, b, a shows that the order of making breaks the tie, not scene order.
    b->callLater("Ping", 0.5f);
    a->callLater("Ping", 0.3f);
    a->callLater("Ping", 0.5f);
    w.advance(0.29);
    // The journal may already hold the created and started hooks, so only its last entry is looked
    // at.
    EXPECT_TRUE(journal().empty() || journal().back() != "a.Ping");
    journal().clear();
    // The clock reaches 0.59 s, past both due times.
    w.advance(0.3);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.Ping", "b.Ping", "a.Ping"}));
}

TEST(Calls, CallsDieWithTheirOwnerAndASurvivorsOutliveASceneLoad) {
    CoreWorld w("owner");
    w.scene("S", kScene);
    w.scene("T", R"({"objects": []})");
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    auto* a = w.engine.findByName("A")->get<Probe>();
    auto* b = w.engine.findByName("B")->get<Probe>();
    w.engine.keepAcrossScenes(a->object());
    a->callLater("Ping", 1);
    b->callLater("Ping", 1);
    w.engine.requestScene("T");
    w.frame();
    // The request has been applied by that frame, with both calls still waiting. Clearing here
    // removes the hooks' entries, so only calls that fire later are compared.
    journal().clear();
    w.advance(1.5);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.Ping"}));
}

TEST(Calls, RepeatingCallsKeepTheirRhythmAndAnUnknownNameIsRefusedAtTheCall) {
    CoreWorld w("repeat");
    w.scene("S", kScene);
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    auto* a = w.engine.findByName("A")->get<Probe>();
    // The first number is the delay before the first call, the second the interval after it.
    ASSERT_TRUE(a->callRepeating("Ping", 0.1f, 0.9f));
    w.advance(2.05, 0.05);  // fires at 0.1, 1.0, 1.9
    EXPECT_EQ(a->got.size(), 3u);
    // A misspelt name gives false and a log line when the call is made, not when it would fall
    // due.
    EXPECT_FALSE(a->callLater("Pnig", 1));
    EXPECT_TRUE(w.loggedContaining("no operation 'Pnig'"));
}

TEST(Messages, ReachEveryHandlerAndArgumentFormsAreChecked) {
    CoreWorld w("msg");
    w.scene("S", kScene);
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    Object* a = w.engine.findByName("A");
    auto* probe = a->get<Probe>();
    auto* echo = a->get<Echo>();

    // Ping goes to both components of A, as the two counts below show.
    EXPECT_TRUE(a->deliver("Ping", Arg(std::string("any argument"))));  // no parameter takes any argument
    EXPECT_EQ(echo->pings, 1);
    EXPECT_EQ(probe->got, (std::vector<std::string>{"Ping"}));

    a->deliver("Say", Arg(std::string("hi")));
    a->deliver("Count", Arg(3));
    a->deliver("Take", Arg(w.engine.findByName("B")));
    a->deliver("Say");  // wrong form: logged, not run
    EXPECT_EQ(probe->got, (std::vector<std::string>{"Ping", "Say:hi", "Count:3", "Take:B"}));
    EXPECT_TRUE(w.loggedContaining("takes string"));

    // With no handler on the object the delivery returns false and is logged.
    EXPECT_FALSE(a->deliver("Nobody"));
    EXPECT_TRUE(w.loggedContaining("message 'Nobody'"));
}

TEST(Scenes, AChangeRequestedMidFrameAppliesAfterTheFrame) {
    CoreWorld w("change");
    w.scene("S", kScene);
    w.scene("T", R"({"objects": [{"name": "C"}]})");
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    auto* a = w.engine.findByName("A")->get<Probe>();
    // A delay of zero still waits for the next frame, the same one after which the requested scene
    // is applied.
    a->callLater("Ping", 0);
    w.engine.requestScene("T");
    EXPECT_EQ(w.engine.sceneName(), "S");
    EXPECT_NE(w.engine.findByName("A"), nullptr);
    w.frame();
    EXPECT_EQ(w.engine.sceneName(), "T");
    // The delayed call of that frame still ran in the old scene, before it was torn down.
    auto ping = std::find(journal().begin(), journal().end(), "a.Ping");
    auto gone = std::find(journal().begin(), journal().end(), "a.destroyed");
    EXPECT_NE(ping, journal().end());
    // Both positions are in the same journal, so the smaller one is the earlier entry.
    EXPECT_LT(ping, gone);
    ASSERT_FALSE(w.events.empty());
    EXPECT_EQ(w.events.back().ev, "scene");
}

}  // namespace zb::test
