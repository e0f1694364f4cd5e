// Object and component lifecycle: order of hooks, deferred destroy, weak handles, templates.
#include <gtest/gtest.h>

#include "tests/core/probe.h"

namespace zb::test {

namespace {
// A refers to B through "other", which its Probe uses to destroy B. B has the only Player tag, and
// Hidden starts inactive.
const char* kTwoProbes = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "label": "a", "other": "B"}]},
  {"name": "B", "tag": "Player", "components": [{"type": "Probe", "label": "b"}]},
  {"name": "Hidden", "active": false, "components": [{"type": "Probe", "label": "h"}]}
]})";
}

TEST(Lifecycle, HooksRunInOrderAndInactiveObjectsWaitForActivation) {
    CoreWorld w("life");
    w.scene("S", kTwoProbes);
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    // Loading runs the created hooks at once, but the started hooks wait for the first frame.
    // Hidden has no entry because it is inactive.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.created", "b.created"}));
    w.frame();
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.created", "b.created", "a.started", "b.started"}));
    auto* a = w.engine.findByName("A")->get<Probe>();
    // The first step comes in the same frame as the started hook, not one frame later.
    EXPECT_EQ(a->steps, 1);

    journal().clear();
    // The path look-up also finds inactive objects, so it is the way to reach Hidden before
    // activation.
    Object* hidden = w.engine.findByPath("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(w.engine.findByName("Hidden"), nullptr) << "inactive objects are not found by name";
    hidden->setActive(true);
    w.frame();
    EXPECT_EQ(journal(), (std::vector<std::string>{"h.created", "h.started"}));
}

TEST(Lifecycle, DestroyIsDeferredButCountsAsGoneAtOnce) {
    CoreWorld w("destroy");
    w.scene("S", kTwoProbes);
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    // Lets the started hooks run first, so that they don't mix with the entries checked below.
    w.frame();
    Object* b = w.engine.findByName("B");
    // Weak handles are taken while B is alive. The raw pointer b must not be used after the frame
    // that destroys it, but the handles can still be asked.
    Weak<Object> handle(b);
    Weak<Probe> probe(b->get<Probe>());
    journal().clear();

    // A destroys B from inside a frame (through a delayed call): B is gone for look-ups at
    // once, its destroyed hook runs at the end of that frame, and handles read empty.
    auto* a = w.engine.findByName("A")->get<Probe>();
    a->callLater("DestroyOther", 0);
    w.frame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(probe);
    EXPECT_EQ(w.engine.findTagged("Player"), nullptr);
    EXPECT_EQ(journal().back(), "b.destroyed");
}

TEST(Lifecycle, DestroyDuringAWalkSkipsTheDestroyedAndDelayedDestroyWaits) {
    CoreWorld w("walk");
    w.scene("S", R"({"objects": [
      {"name": "A", "components": [{"type": "Probe", "label": "a", "other": "B", "journalSteps": true}]},
      {"name": "B", "components": [{"type": "Probe", "label": "b", "journalSteps": true}]}]})");
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    // Runs before destroyInStep is set, so the started hooks and an ordinary step are over when
    // the journal is cleared.
    w.frame();
    // A's step runs before B's in scene order; when A destroys B there, B's step is skipped.
    w.engine.findByName("A")->get<Probe>()->destroyInStep = true;
    journal().clear();
    w.frame();
    // The whole journal is compared, so a b.step entry would fail the test even if B were
    // destroyed afterwards.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a.step", "b.destroyed"}));

    CoreWorld w2("delayed");
    w2.scene("S", kTwoProbes);
    ASSERT_TRUE(w2.engine.loadSceneNow("S"));
    Object* a = w2.engine.findByName("A");
    // The delay runs on the engine's clock: A is still found at 1.1 s and gone once the second
    // advance brings it to 1.2 s.
    a->destroy(1.2f);
    w2.advance(1.1);
    EXPECT_NE(w2.engine.findByName("A"), nullptr);
    w2.advance(0.1);
    EXPECT_EQ(w2.engine.findByName("A"), nullptr);
}

TEST(Lifecycle, TemplateInstancesRunTheirCreationAndStartSteps) {
    CoreWorld w("templ");
    w.templ("Prefabs/Thing", R"({"root": {"name": "Thing", "pos": [5, 5],
        "components": [{"type": "Probe", "label": "t", "other": "Thing/Inner"}],
        "children": [{"name": "Inner", "pos": [1, 2]}]}})");
    w.scene("S", R"({"objects": [{"name": "UI Root", "pos": [100, 0]}]})");
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    // The given position replaces the template's own [5, 5] instead of being added to it, so the
    // instance stands at 10, 20.
    Object* at = w.engine.instantiate("Prefabs/Thing", Vec3{10, 20, 0});
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->worldPosition(), (Vec3{10, 20, 0}));
    // The template's reference "Thing/Inner" is resolved to a child of the instance, and this is
    // ready when instantiate returns.
    EXPECT_EQ(at->get<Probe>()->other.get()->name(), "Inner");
    // Without a position the template keeps its local [5, 5] under the parent at [100, 0], which
    // gives 105, 5 in the world.
    Object* under = w.engine.instantiateUnder("Prefabs/Thing", w.engine.findByName("UI Root"));
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->worldPosition(), (Vec3{105, 5, 0}));
    // Creation runs inside each instantiate call, before any frame. Starting waits for the next
    // frame, where both instances start after both were created.
    EXPECT_EQ(journal(), (std::vector<std::string>{"t.created", "t.created"}));
    w.frame();
    EXPECT_EQ(journal(), (std::vector<std::string>{"t.created", "t.created", "t.started", "t.started"}));
    EXPECT_EQ(w.engine.instantiate("Prefabs/Missing"), nullptr);
}

TEST(Lifecycle, SurvivorsMoveToTheNextSceneAndOthersAreDestroyed) {
    CoreWorld w("survive");
    w.scene("S", kTwoProbes);
    w.scene("T", R"({"objects": [{"name": "C", "components": [{"type": "Probe", "label": "c"}]}]})");
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    // The mark is set before the request, since the change of scene destroys what isn't kept. B,
    // left unmarked, shows the difference.
    w.engine.keepAcrossScenes(w.engine.findByName("A"));
    journal().clear();
    w.engine.requestScene("T");
    w.frame();
    EXPECT_NE(w.engine.findByName("A"), nullptr);
    EXPECT_EQ(w.engine.findByName("B"), nullptr);
    EXPECT_NE(w.engine.findByName("C"), nullptr);
    EXPECT_EQ(w.engine.sceneName(), "T");
}

}  // namespace zb::test

namespace zb::test {

// A held scene request: the current scene plays on until the gate lets the scene in; a dropped
// request leaves the current scene; a newer request replaces a held one.
TEST(Lifecycle, SceneGateHoldsDropsAndReplacesRequests) {
    CoreWorld w("gate");
    w.scene("S", R"({"objects": [{"name": "A"}]})");
    w.scene("T", R"({"objects": [{"name": "B"}]})");
    w.scene("U", R"({"objects": [{"name": "C"}]})");
    ASSERT_TRUE(w.engine.loadSceneNow("S"));
    std::vector<std::string> asked;
    Engine::SceneGate answer = Engine::SceneGate::Wait;
    // The gate captures the answer by reference, so assigning to it later changes what the next
    // frame is told. The names it was asked about are recorded in order.
    w.engine.setSceneGate([&](const std::string& name) {
        asked.push_back(name);
        return answer;
    });
    w.engine.requestScene("T");
    w.frame();
    w.frame();
    EXPECT_EQ(w.engine.sceneName(), "S");
    EXPECT_NE(w.engine.findByName("A"), nullptr);
    // Two frames and two questions: a waiting request is kept and asked about again in each frame.
    EXPECT_EQ(asked, (std::vector<std::string>{"T", "T"}));
    w.engine.requestScene("U");  // replaces the held request
    answer = Engine::SceneGate::Go;
    w.frame();
    EXPECT_EQ(w.engine.sceneName(), "U");
    EXPECT_EQ(asked.back(), "U");

    answer = Engine::SceneGate::Drop;
    w.engine.requestScene("T");
    w.frame();
    // Cleared after the frame that dropped the request, so any new entry would mean that the
    // request had survived. The gate now answers Go, which would let such a request through.
    asked.clear();
    answer = Engine::SceneGate::Go;
    w.frame();  // the dropped request is not asked again
    EXPECT_EQ(w.engine.sceneName(), "U");
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(w.engine.loadSceneNow("T"));  // never held
}

}  // namespace zb::test
