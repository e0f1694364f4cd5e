// Taps through real input: which button a tap reaches, what is not hit, what a click runs.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/button.h"
#include "platform/ui/collider.h"
#include "platform/ui/toggle.h"
#include "tests/ui/ui_world.h"

namespace zb::uitest {

namespace {

// Two overlapping buttons at the origin, each pinging its own recorder.
std::string twoButtons(const std::string& lowerExtra, const std::string& upperExtra, int lowerDepth, int upperDepth) {
    // `extra` is pasted right after the bindings, while the Button's brace is still open. It can
    // add a field to the button, or start with a closing brace and open another component, whose
    // own brace the lambda then closes.
    auto button = [](const std::string& name, int depth, const std::string& extra) {
        return R"({"name": ")" + name + R"(", "components": [
            {"type": "Picture", "width": 200, "height": 200, "depth": )" +
               std::to_string(depth) + R"(},
            {"type": "Recorder"},
            {"type": "Button", "bindings": [{"target": ".", "op": "Ping"}])" +
               extra + R"(}]})";
    };
    return R"({"objects": [)" + button("Lower", lowerDepth, lowerExtra) + "," + button("Upper", upperDepth, upperExtra) +
           "]}";
}

}  // namespace

TEST(Tap, ReachesOnlyTheTopmostButton) {
    struct Case {
        const char* what;
        int lowerDepth, upperDepth;
        const char* winner;
    };
    // The middle case is the one that separates the two rules: Lower comes first in the tree, yet
    // depth 5 against 0 makes it win.
    const Case cases[] = {
        {"same depth: later in tree order wins", 0, 0, "Upper"},
        {"higher depth wins over tree order", 5, 0, "Lower"},
        {"higher depth of the later one", 0, 5, "Upper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiWorld w;
        w.load(twoButtons("", "", c.lowerDepth, c.upperDepth));
        // Both 200-wide squares cover this point, so position alone cannot decide which one is
        // hit.
        w.tap({50, 50, 0});
        std::string loser = std::string(c.winner) == "Upper" ? "Lower" : "Upper";
        EXPECT_EQ(w.comp<Recorder>(c.winner).got, std::vector<std::string>{"Ping"});
        // The tap must not reach the covered button as well.
        EXPECT_TRUE(w.comp<Recorder>(loser).got.empty());
    }
}

TEST(Tap, WhatIsNotHitLetsTheTapThrough) {
    struct Case {
        const char* what;
        std::function<void(Object& upper)> change;
    };
    const Case cases[] = {
        {"disabled button", [](Object& o) { o.get<Button>()->setEnabled(false); }},
        {"collider switched off", [](Object& o) { o.get<Collider>()->setEnabled(false); }},
        {"inactive object", [](Object& o) { o.setActive(false); }},
        {"collider moved away",
         [](Object& o) {
             // The picture stays at the origin and is still drawn under the tap; with a collider
             // present, that collider decides the hit and not the picture.
             o.get<Collider>()->offset = {1000, 0, 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiWorld w;
        // Upper gets a collider of its own, which two of the changes reach for, and depth 5, so
        // without the change it would take the tap. A Ping on Lower therefore shows that the tap
        // went through.
        w.load(twoButtons("", R"(}, {"type": "Collider")", 0, 5));
        c.change(w.get("Upper"));
        w.tap({0, 0, 0});
        EXPECT_TRUE(w.comp<Recorder>("Upper").got.empty());
        EXPECT_EQ(w.comp<Recorder>("Lower").got, std::vector<std::string>{"Ping"});
    }
}

TEST(Tap, MissesOutsideTheButtonAndWhenLiftedElsewhere) {
    UiWorld w;
    w.load(twoButtons("", "", 0, 0));
    // The picture reaches 100 to each side of the origin, so x = 106 misses both buttons.
    w.tap({101 + 5, 0, 0});  // just right of the 200-wide picture
    auto in = w.input();
    // Pressed inside and lifted 400 away. The same pointer id ties the three steps into one
    // gesture, and a frame after each lets the buttons see the press before the move.
    in.down({0, 0, 0}, 1);
    w.frame();
    in.move({400, 0, 0}, 1);
    w.frame();
    in.up({400, 0, 0}, 1);
    w.frame();
    EXPECT_TRUE(w.comp<Recorder>("Upper").got.empty());
    EXPECT_TRUE(w.comp<Recorder>("Lower").got.empty());
}

TEST(Tap, PressShrinksTheButtonAndReleaseRestoresItsScaleExactly) {
    UiWorld w;
    w.load(R"({"objects": [{"name": "B", "scale": [1.3, -0.7, 1], "components": [
        {"type": "Picture", "width": 200, "height": 200}, {"type": "Recorder"},
        {"type": "Button", "bindings": [{"op": "Ping"}]}]}]})");
    Object& b = w.get("B");
    auto in = w.input();
    in.down({0, 0, 0}, 1);
    w.frame();
    // Each axis is multiplied by the press scale, so a mirrored button stays mirrored while it is
    // held.
    EXPECT_FLOAT_EQ(b.localScale().x, 1.3f * kPressScale);
    EXPECT_FLOAT_EQ(b.localScale().y, -0.7f * kPressScale);
    in.up({0, 0, 0}, 1);
    w.frame();
    // Compared exactly, not nearly: the old scale has to come back as it was, since a rounding
    // error left by each press would add up over many taps.
    EXPECT_EQ(b.localScale(), (Vec3{1.3f, -0.7f, 1}));
    EXPECT_EQ(w.comp<Recorder>("B").got, std::vector<std::string>{"Ping"});

    // Disabled while pressed: restored, and the release does not click.
    in.down({0, 0, 0}, 1);
    w.frame();
    // Switching off gives the scale back within the call; no frame runs before the check.
    b.get<Button>()->setEnabled(false);
    EXPECT_EQ(b.localScale(), (Vec3{1.3f, -0.7f, 1}));
    in.up({0, 0, 0}, 1);
    w.frame();
    // Still the one Ping from the first tap, as the second press ended when the button was
    // disabled.
    EXPECT_EQ(w.comp<Recorder>("B").got.size(), 1u);
}

TEST(Tap, BindingsCallNamedOperationsWithTheirArgumentsAndShowInTheTrace) {
    UiWorld w;
    w.load(R"({"objects": [
        {"name": "GameController", "components": [{"type": "Recorder"}]},
        {"name": "Play", "components": [{"type": "Picture", "width": 100, "height": 100},
          {"type": "Button", "bindings": [
            {"target": "GameController", "op": "Say", "arg": "3"},
            {"target": "GameController", "op": "Count", "arg": 4},
            {"target": "GameController", "op": "Ping", "arg": "ignored"}]}]}]})");
    w.tap({0, 0, 0});
    // Bindings run in the order they are listed. Say gets the string "3", Count the number 4, and
    // Ping, which takes no argument, runs all the same when one is given.
    EXPECT_EQ(w.comp<Recorder>("GameController").got, (std::vector<std::string>{"Say:3", "Count:4", "Ping"}));
    int calls = 0;
    for (auto& e : w.events)
        if (e.ev == "call" && e.str("via") == "button" && e.str("object") == "GameController") ++calls;
    // The trace names the object the operation ran on, GameController, and not the Play button
    // that was tapped. There is one event for each binding.
    EXPECT_EQ(calls, 3);
}

TEST(Tap, AButtonWithoutItsOwnColliderIsHitThroughItsPicture) {
    UiWorld w;
    w.load(R"({"objects": [{"name": "B", "pos": [300, 200], "scale": 2, "components": [
        {"type": "Picture", "width": 100, "height": 50}, {"type": "Recorder"},
        {"type": "Button", "bindings": [{"op": "Ping"}]}]}]})");
    // Scale 2 makes the 100 x 50 picture 200 x 100, so it reaches 100 sideways and 50 up from its
    // centre: 95 and 45 are inside, 105 is not.
    w.tap({300 + 95, 200 + 45, 0});  // inside the scaled 200 x 100 rectangle
    w.tap({300 + 105, 200, 0});      // outside
    // A single Ping covers both taps: the first one hit and the second did not.
    EXPECT_EQ(w.comp<Recorder>("B").got, std::vector<std::string>{"Ping"});
}

TEST(Tap, MouseClicksLikeAFinger) {
    UiWorld w;
    w.load(twoButtons("", "", 0, 0));
    // Goes through the mouse instead of a finger, with the same result: the later of two buttons
    // at equal depth gets the click.
    w.input().click({0, 0, 0});
    EXPECT_EQ(w.comp<Recorder>("Upper").got, std::vector<std::string>{"Ping"});
}

TEST(Toggle, TapsFlipTheValueAndAGroupKeepsOneOn) {
    UiWorld w;
    auto toggle = [](const std::string& name, int x, int group, bool on) {
        return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(x) + R"(, 0], "components": [
            {"type": "Picture", "width": 100, "height": 100}, {"type": "Recorder"},
            {"type": "Toggle", "group": )" +
               std::to_string(group) + R"(, "value": )" + (on ? "true" : "false") + R"(, "onChange": [{"op": "Ping"}]}]})";
    };
    // Group 0 leaves Free on its own, while A and B share group 1 with A on at the start. The
    // squares are 100 wide and at least 200 apart, so each tap below reaches one toggle.
    w.load(R"({"objects": [)" + toggle("Free", -400, 0, false) + "," + toggle("A", 0, 1, true) + "," +
           toggle("B", 200, 1, false) + "]}");
    auto& a = w.comp<Toggle>("A");
    auto& b = w.comp<Toggle>("B");
    auto& free = w.comp<Toggle>("Free");

    w.tap({-400, 0, 0});
    EXPECT_TRUE(free.value());
    // Without a group a toggle may be switched off again by a tap.
    w.tap({-400, 0, 0});
    EXPECT_FALSE(free.value());
    EXPECT_EQ(w.comp<Recorder>("Free").got.size(), 2u) << "every change runs onChange";

    w.tap({0, 0, 0});  // A is on in its group: stays on, no change
    EXPECT_TRUE(a.value());
    // A tap that changes nothing must not run onChange, so A has recorded nothing so far.
    EXPECT_TRUE(w.comp<Recorder>("A").got.empty());

    w.tap({200, 0, 0});  // B on turns A off
    EXPECT_TRUE(b.value());
    EXPECT_FALSE(a.value());
    // A was switched off by its group and not by a tap, and its onChange still ran, once.
    EXPECT_EQ(w.comp<Recorder>("A").got.size(), 1u);
    EXPECT_EQ(w.comp<Recorder>("B").got.size(), 1u);

    // The rule of one on per group holds in setValue too, so code that sets A need not clear B
    // itself.
    a.setValue(true);  // from code too
    EXPECT_FALSE(b.value());
}

}  // namespace zb::uitest
