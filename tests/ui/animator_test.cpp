// Key-frame clips from scene files: poses between keys, events at their times, looping, and
// the enabled flag as the running state.
#include <gtest/gtest.h>

#include "platform/ui/animator.h"
#include "platform/ui/picture.h"
#include "tests/ui/ui_world.h"

namespace zb::uitest {

namespace {

// LOOP is not JSON, so this text must go through wave() before it is loaded. The events sit at
// both ends of the one-second clip and at 0.25 inside it, and the Animator has no bindings of its
// own: the operations run on the Recorder beside it.
const char* kWave = R"({"objects": [{"name": "Duck", "components": [
  {"type": "Picture", "width": 10, "height": 10}, {"type": "Recorder"},
  {"type": "Animator", "clip": "wave", "clips": [
    {"name": "wave", "length": 1, "loop": LOOP,
     "tracks": [{"property": "rotation", "keys": [[0, 0, 0, 0], [0.5, 0, 0, 30], [1, 0, 0, 0]]},
                {"property": "alpha", "keys": [[0, 1], [1, 0]]}],
     "events": [{"time": 0, "op": "Ping"}, {"time": 0.25, "op": "Say", "arg": "quack"}, {"time": 1, "op": "Count", "arg": 2}]},
    {"name": "other", "length": 1}]}]}]})";

std::string wave(bool loop) {
    std::string s = kWave;
    // The search is case-sensitive, so it passes over the key "loop" and finds the placeholder. If
    // the placeholder were gone, replace would throw for a position past the end.
    s.replace(s.find("LOOP"), 4, loop ? "true" : "false");
    return s;
}

}  // namespace

TEST(Animator, EventsFireTheirOperationsAtTheirTimes) {
    UiWorld w;
    w.load(wave(false));  // first step: t = 1/60
    // A reference, so each later check sees what has been recorded since.
    auto& got = w.comp<Recorder>("Duck").got;
    EXPECT_EQ(got, std::vector<std::string>{"Ping"});
    w.frames(13);  // t = 14/60 < 0.25
    EXPECT_EQ(got.size(), 1u);
    w.frame();  // t = 0.25
    EXPECT_EQ(got, (std::vector<std::string>{"Ping", "Say:quack"}));
    w.frames(45);  // t = 1: the end
    EXPECT_EQ(got, (std::vector<std::string>{"Ping", "Say:quack", "Count:2"}));
    EXPECT_FALSE(w.comp<Animator>("Duck").enabled()) << "a clip that does not loop stops at its end";
    int viaAnimation = 0;
    for (auto& e : w.events) viaAnimation += e.ev == "call" && e.str("via") == "animation";
    EXPECT_EQ(viaAnimation, 3);
}

TEST(Animator, PosesFollowTheKeysAndLoopingRepeatsTheEvents) {
    UiWorld w;
    w.load(wave(true));
    Object& duck = w.get("Duck");
    // One step from the load plus 14 frames is 15/60 = 0.25, halfway to the key at 0.5: rotation
    // 30 / 2 = 15, alpha 1 - 0.25 = 0.75.
    w.frames(14);  // t = 0.25
    EXPECT_NEAR(duck.localRotation().z, 15, 1e-3);
    EXPECT_NEAR(duck.get<Picture>()->alpha(), 0.75, 1e-4);
    w.frames(15);  // t = 0.5
    EXPECT_NEAR(duck.localRotation().z, 30, 1e-3);
    w.frames(45);  // t = 1.25: second pass
    EXPECT_NEAR(duck.localRotation().z, 15, 1e-2);
    // At the wrap the event at 1 fires before the next pass's event at 0, and neither is lost or
    // doubled.
    EXPECT_EQ(w.comp<Recorder>("Duck").got, (std::vector<std::string>{"Ping", "Say:quack", "Count:2", "Ping", "Say:quack"}));
}

TEST(Animator, DisablingHoldsThePoseAndPlayRestartsAClip) {
    UiWorld w;
    w.load(wave(true));
    auto& anim = w.comp<Animator>("Duck");
    w.frames(14);
    anim.setEnabled(false);
    w.frames(30);
    EXPECT_NEAR(w.get("Duck").localRotation().z, 15, 1e-3);
    EXPECT_EQ(w.comp<Recorder>("Duck").got.size(), 2u);
    // The animator is still off here, so play must also switch it on, and it starts from 0: one
    // frame later the time is 1/60, not 16/60.
    anim.play("wave");
    w.frame();
    EXPECT_NEAR(anim.time(), 1.0 / 60, 1e-6);
    EXPECT_EQ(w.comp<Recorder>("Duck").got.back(), "Ping") << "the event at 0 fires again on a fresh start";
}

TEST(Animator, ABrokenClipIsReportedAtLoad) {
    UiWorld w;
    std::string bad = R"({"objects": [{"name": "D", "components": [{"type": "Animator", "clips": [
        {"name": "x", "tracks": [{"property": "colour", "keys": [[0, 1]]}]}]}]}]})";
    // An unknown track property fails the whole load, and the warning names it, so a misspelt name
    // cannot pass as a clip that merely does not move.
    EXPECT_THROW(w.load(bad), std::runtime_error);
    ASSERT_FALSE(w.warnings.empty());
    EXPECT_NE(w.warnings.back().find("unknown property 'colour'"), std::string::npos) << w.warnings.back();
}

}  // namespace zb::uitest
