/*
 * Plays games through taps and frames, and tells the feedback events that a run did not report
 * itself. The play helpers note how many events the probe has heard, act, and pass that number to
 * tellUnlessHeard, which looks at later events alone. They take the scene's name when they begin,
 * so the game must already be loaded.
 */
#include "tests/settings/play_kit.h"

#include <gtest/gtest.h>

#include "minigames/rotation/alphabet_balloon_manager.h"
#include "platform/ui/label.h"
#include "shell/grown_up_gate.h"
#include "tests/support/kit.h"
#include "tests/support/solvers.h"

namespace playkit {

void passGate(zb::test::World& w) {
    zb::Object* o = w.find(kGate);
    GrownUpGate* g = o ? o->get<GrownUpGate>() : nullptr;
    ASSERT_NE(g, nullptr) << "no gate to pass";
    for (char d : std::to_string(g->answer())) w.tap(std::string(kGate) + "/Panel/Keys/Key" + d);
    w.tap(std::string(kGate) + "/Panel/Keys/KeyOk");
    w.frame();
}

// A missing object or label gives a text that holds the path, so a failed comparison names what
// was not found instead of crashing.
std::string text(zb::test::World& w, const std::string& path) {
    zb::Object* o = w.find(path);
    auto* l = o ? o->get<zb::Label>() : nullptr;
    return l ? l->text() : "<no label " + path + ">";
}

int FeedbackProbe::count(FeedbackKind kind) const {
    int n = 0;
    for (auto& e : events) n += e.kind == kind;
    return n;
}

// Only the kind is compared, not the scene or what was asked. `before` must therefore be taken
// right before the action, or an earlier event of the same kind would count as this one.
void FeedbackProbe::tellUnlessHeard(size_t before, FeedbackKind kind, const std::string& scene, const std::string& asked) {
    for (size_t i = before; i < events.size(); ++i)
        if (events[i].kind == kind) return;
    tellFeedbackListeners(FeedbackEvent{kind, scene, asked});
}

namespace {
std::string target(zb::test::World& w) { return text(w, "UI Root/TargetSign/TargetLetter"); }
std::string balloon(const std::string& letter) { return "AlphabetBalloon_Balloon[id=" + letter + "]"; }
}  // namespace

std::vector<std::string> playBalloons(zb::test::World& w, FeedbackProbe& probe, int wrong) {
    std::vector<std::string> asked;
    const std::string scene = w->sceneName();
    auto* m = w.get("GameController").get<AlphabetBalloon_Manager>();
    for (int i = 0; i < wrong; ++i) {
        // `other` ends as the last balloon whose letter differs from the one asked; empty slots
        // are passed over.
        std::string t = target(w), other;
        for (auto& go : m->alphabetGos)
            if (go && go->getInChildren<zb::Label>()->text() != t) other = go->getInChildren<zb::Label>()->text();
        zb::test::waitForQuietVoice(w);
        size_t before = probe.events.size();
        w.tap(balloon(other));
        w.advance(0.6);
        probe.tellUnlessHeard(before, FeedbackKind::Wrong, scene, t);
    }
    for (int i = 0; i < 4; ++i) {
        zb::test::waitForQuietVoice(w);
        // The sign is read again for each round because the letter asked changes after a right
        // answer, so `asked` keeps the order of asking.
        std::string t = target(w);
        asked.push_back(t);
        size_t before = probe.events.size();
        w.tap(balloon(t));
        w.frame();
        probe.tellUnlessHeard(before, FeedbackKind::Right, scene, t);
    }
    size_t before = probe.events.size();
    w.advance(1);
    EXPECT_TRUE(zb::test::winRequested(w));
    probe.tellUnlessHeard(before, FeedbackKind::Win, scene);
    return asked;
}

bool playToWinAndHandOver(zb::test::World& w, FeedbackProbe& probe) {
    const std::string scene = w->sceneName();
    size_t before = probe.events.size();
    w.clearEvents();
    if (!zb::test::solveScene(w, scene)) return false;
    probe.tellUnlessHeard(before, FeedbackKind::Win, scene);
    // The wait stops at the first change of scene and after 900 frames at the latest.
    for (int i = 0; i < 60 * 15 && w->sceneName() == scene; ++i) w.frame();
    return w->sceneName() != scene;
}

bool waitForScene(zb::test::World& w, const std::string& scene, double limit) {
    // Time is counted in engine steps, not by the clock. With a limit of 0 no frame passes and the
    // result says whether the scene is already there.
    for (double t = 0; t < limit && w->sceneName() != scene; t += zb::test::World::kStep) w.frame();
    return w->sceneName() == scene;
}

}  // namespace playkit
