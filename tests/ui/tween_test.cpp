// Tweens on exact engine time: end values at the right frames, loop and ping-pong, stopping
// without reset, reset to beginning, delay, and alpha/colour on the object's picture.
#include <gtest/gtest.h>

#include "platform/ui/picture.h"
#include "platform/ui/tweens.h"
#include "tests/ui/ui_world.h"

namespace zb::uitest {

namespace {

// The style goes in before its closing quote and `extra` after it, so `extra` must begin with a
// comma, as in `, "delay": 0.5`, or the scene is not valid JSON. The mover covers 600 units in one
// second, which makes each frame worth 10 units when no delay is set.
std::string moverScene(const std::string& style, const std::string& extra = "") {
    return R"({"objects": [{"name": "M", "components": [{"type": "PositionTween", "from": [0, 0], "to": [600, 0],
        "duration": 1, "style": ")" +
           style + "\"" + extra + "}]}]}";
}

}  // namespace

TEST(Tween, StylesReachTheirValuesAtTheRightFrames) {
    // Each row is traced as frames + 1 steps of 1/60 s: pingpong with 134 frames has run 135
    // steps, or 2.25 s, so it is a quarter into its second trip out and stands at 150.
    struct Case {
        const char* style;
        int frames;  // after the first frame of the load (so the tween has run frames + 1 steps)
        float x;
        bool running;
    };
    // One frame is 1/60 s; the load's own frame counts as the first step (x = 10).
    const Case cases[] = {
        {"once", 29, 300, true},     {"once", 59, 600, false},   {"once", 200, 600, false},    {"loop", 29, 300, true},
        {"loop", 59, 0, true},       {"loop", 89, 300, true},    {"pingpong", 29, 300, true},  {"pingpong", 59, 600, true},
        {"pingpong", 89, 300, true}, {"pingpong", 119, 0, true}, {"pingpong", 134, 150, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " after " + std::to_string(c.frames + 1) + " frames");
        // A fresh world for each case keeps one tween's progress out of the next.
        UiWorld w;
        w.load(moverScene(c.style));
        w.frames(c.frames);
        // The tolerance absorbs the rounding of summed steps, yet is far below the 10 units that
        // one frame too many or too few would give.
        EXPECT_NEAR(w.get("M").localPosition().x, c.x, 0.01);
        EXPECT_EQ(w.comp<PositionTween>("M").enabled(), c.running);
    }
}

TEST(Tween, DisablingStopsWhereItIsAndEnablingPlaysOn) {
    UiWorld w;
    w.load(moverScene("once"));
    auto& t = w.comp<PositionTween>("M");
    w.frames(29);  // x = 300
    t.setEnabled(false);
    w.frames(30);
    EXPECT_NEAR(w.get("M").localPosition().x, 300, 0.01) << "stopped without reset";
    // Playing on from 300 needs just the remaining 30 frames; a restart from the beginning would
    // leave the object at 300 and fail the check below.
    t.playForward();
    w.frames(30);
    EXPECT_NEAR(w.get("M").localPosition().x, 600, 0.01);
    EXPECT_FALSE(t.enabled());
}

TEST(Tween, ResetToBeginningAppliesFromAndReplaysTheDelay) {
    UiWorld w;
    w.load(moverScene("once", R"(, "delay": 0.5)"));
    auto& t = w.comp<PositionTween>("M");
    // With the load's own frame this makes 30 steps, exactly the delay, so movement begins with
    // the next frame.
    w.frames(29);  // 0.5 s of delay
    EXPECT_NEAR(w.get("M").localPosition().x, 0, 0.01);
    w.frames(30);
    EXPECT_NEAR(w.get("M").localPosition().x, 300, 0.01);
    t.resetToBeginning();
    // No frame runs between the reset and this check, so the value must come from the reset
    // itself.
    EXPECT_EQ(w.get("M").localPosition().x, 0) << "from is applied at once";
    EXPECT_TRUE(t.enabled()) << "resetting does not stop it";
    // Here 30 frames, not 29, cover the delay, as no load frame adds a step.
    w.frames(30);
    EXPECT_NEAR(w.get("M").localPosition().x, 0, 0.01) << "the delay runs again";
    w.frames(60);
    EXPECT_NEAR(w.get("M").localPosition().x, 600, 0.01);
}

TEST(Tween, ADisabledTweenWaitsForPlayForward) {
    UiWorld w;
    // The object's own scale of 2 is neither `from` nor `to`, so a disabled tween that wrote
    // either one would show.
    w.load(R"({"objects": [{"name": "S", "scale": [2, 2, 1], "components": [{"type": "ScaleTween",
        "from": [1, 1, 1], "to": [3, 3, 1], "duration": 0.5, "enabled": false}]}]})");
    w.frames(60);
    EXPECT_EQ(w.get("S").localScale(), (Vec3{2, 2, 1}));
    w.comp<ScaleTween>("S").playForward();
    w.frames(30);
    EXPECT_NEAR(w.get("S").localScale().x, 3, 1e-4);
}

TEST(Tween, AlphaAndColourActOnThePictureAndRotationOnTheObject) {
    UiWorld w;
    w.load(R"({"objects": [
      {"name": "A", "components": [{"type": "Picture", "width": 10, "height": 10},
         {"type": "AlphaTween", "from": 1, "to": 0, "duration": 1}]},
      {"name": "C", "components": [{"type": "Label", "text": "hi"},
         {"type": "ColorTween", "from": [1, 0, 0, 1], "to": [0, 0, 1, 1], "duration": 1}]},
      {"name": "R", "components": [{"type": "RotationTween", "from": [0, 0, 0], "to": [0, 0, 90],
         "duration": 1, "easing": "easeInOut"}]}]})");
    w.frames(29);
    EXPECT_NEAR(w.get("A").get<Picture>()->alpha(), 0.5, 1e-4);
    // The label's colour is reached through its base type `Visual`.
    Color c = w.get("C").get<Visual>()->color();
    EXPECT_NEAR(c.r, 0.5, 1e-4);
    EXPECT_NEAR(c.b, 0.5, 1e-4);
    EXPECT_NEAR(w.get("R").localRotation().z, 45, 1e-3) << "ease in-out passes the middle at half time";
    // The midpoint alone cannot tell easing from linear, as both give 45; after 45 steps linear
    // would be at 67.5.
    w.frames(15);
    EXPECT_GT(w.get("R").localRotation().z, 0.75f * 90) << "and is ahead of linear after it";
    // This makes 65 steps, five past the end, so the values must also hold there without
    // overshooting.
    w.frames(20);
    EXPECT_NEAR(w.get("A").get<Picture>()->alpha(), 0, 1e-6);
    EXPECT_NEAR(w.get("R").localRotation().z, 90, 1e-4);
}

TEST(Tween, ATargetDestroyedUnderTheTweenIsSkipped) {
    UiWorld w;
    w.load(R"({"objects": [{"name": "T"}, {"name": "M", "components": [{"type": "PositionTween",
        "from": [0, 0], "to": [100, 0], "duration": 1, "target": "T"}]}]})");
    w.frames(10);
    EXPECT_GT(w.get("T").localPosition().x, 0);
    EXPECT_EQ(w.get("M").localPosition().x, 0) << "the own object is not the target";
    w.get("T").destroy();
    // Together with the 11 steps before, this runs past the tween's one second, so finishing
    // without a target is covered too.
    w.frames(60);
    EXPECT_EQ(w.get("M").localPosition().x, 0) << "nor does it become the target when T is gone";
    EXPECT_TRUE(w.warnings.empty());
}

}  // namespace zb::uitest
