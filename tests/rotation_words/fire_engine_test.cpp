// The fire engine on its real scene: door, ladder and body dragged into place in any order
// win; each part's light starts 0.1 s after its own drop and switches every 0.9 s, on through
// the win dance; the body laid on its outline counts wherever the finger holds it; a part on
// the wrong place comes back and lights nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/custom_drag.h"
#include "minigames/rotation/fire_engine_manager.h"
#include "tests/rotation_words/words_world.h"

namespace {

FireEngine_Manager& manager(zb::test::World& w) { return *w.get("GameController").get<FireEngine_Manager>(); }

std::string part(const std::string& id) { return "Custom_Drag[id=" + id + "]"; }
std::string place(const std::string& id) { return "Surface_Generic[id=" + id + "]"; }

TEST(FireEngine, ThreePartsWinAndEachLightKeepsItsOwnRhythmThroughTheDance) {
    zb::test::World w;
    ASSERT_TRUE(w.load("FireEngineBuild"));
    ASSERT_EQ(w.logs(), std::vector<std::string>{});
    struct Light {
        std::string part, path;
        double dropped = 0;
    };
    Light lights[] = {{"door", "UI Root/Engine/DoorLight"},
                      {"ladder", "UI Root/Engine/LadderLight"},
                      {"body", "UI Root/Engine/BodyLight"}};
    for (auto* light : {&manager(w).doorTruckLight, &manager(w).ladderTruckLight, &manager(w).bodyTruckLight}) {
        ASSERT_NE(light->get(), nullptr);
        EXPECT_FALSE(light->get()->isActive()) << light->get()->path() << " starts dark";
    }

    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(w.count("call", "op", "WinDance"), 0);
        w.drag(part(lights[i].part), place(lights[i].part));
        lights[i].dropped = words::callTimes(w, "CorrectMatch").back();
        EXPECT_EQ(manager(w).score, static_cast<int>(i) + 1);
        w.advance(0.37 * (i + 1));  // uneven gaps, so the lights fall out of step
    }
    w.advance(7);  // the dance and the fireworks that follow it
    auto wins = words::callTimes(w, "WinDance");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_NEAR(wins[0] - lights[2].dropped, 0.8, zb::test::World::kStep + 1e-6);
    EXPECT_EQ(words::chimes(w), 3);

    const double end = w->now();
    for (auto& l : lights) {
        SCOPED_TRACE(l.path);
        auto sw = words::switches(w, l.path);
        const int expected = static_cast<int>((end - l.dropped - 0.1) / 0.9) + 1;
        ASSERT_GE(static_cast<int>(sw.size()), expected - 1);
        ASSERT_LE(static_cast<int>(sw.size()), expected + 1);
        for (size_t k = 0; k < sw.size(); ++k) {
            EXPECT_NEAR(sw[k].first, l.dropped + 0.1 + 0.9 * k, zb::test::World::kStep + 1e-6) << "switch " << k;
            EXPECT_EQ(sw[k].second, k % 2 == 0) << "switch " << k;
        }
        EXPECT_GT(sw.back().first, wins[0] + 5) << "still blinking during the dance";
    }
    EXPECT_EQ(w.logs(), std::vector<std::string>{});
}

TEST(FireEngine, ThePartsGoInInAnyOrder) {
    std::vector<std::string> order = {"body", "door", "ladder"};
    do {
        SCOPED_TRACE(order[0] + "," + order[1] + "," + order[2]);
        zb::test::World w;
        ASSERT_TRUE(w.load("FireEngineBuild"));
        for (auto& id : order) {
            w.drag(part(id), place(id));
            w.advance(0.3);
        }
        w.advance(1);
        EXPECT_EQ(manager(w).score, 3);
        EXPECT_EQ(w.count("call", "op", "WinDance"), 1);
    } while (std::next_permutation(order.begin(), order.end()));
}

// Picks the body up at `grab` (relative to its centre) and lets go where the body lies exactly
// on its outline, through touches that go by the hit test.
void layBodyOnItsOutline(zb::test::World& w, const zb::Vec3& grab) {
    zb::Object& body = w.get(part("body"));
    const zb::Vec3 from = body.worldPosition() + grab;
    const zb::Vec3 to = w.get(place("body")).worldPosition() + grab;
    w.touchDown(from, 1);
    w.frame();
    w.touchMove(from + (to - from) * 0.5f, 1);
    w.frame();
    ASSERT_TRUE(body.get<Custom_Drag>()->dragging()) << "the finger holds the body";
    w.touchMove(to, 1);
    w.frame();
    w.touchUp(to, 1);
    w.frame();
}

TEST(FireEngine, TheBodyLaidOnItsOutlineCountsWhereverTheFingerHoldsIt) {
    struct Grab {
        const char* where;
        zb::Vec3 at;  // from the body's centre; the body picture is 750 x 300
    };
    const Grab grabs[] = {
        {"the middle", {0, 0, 0}},
        {"the cab window", {235, 80, 0}},
        {"the cab's door gap", {230, -16, 0}},
        {"the light bar on the cab roof", {235, 138, 0}},
        {"the tank's top edge", {-105, 65, 0}},
        {"the tank's left end", {-355, 0, 0}},
        {"the back wheel", {-225, -100, 0}},
        {"the front wheel", {235, -100, 0}},
        {"the bumper", {345, -65, 0}},
    };
    for (const Grab& g : grabs) {
        SCOPED_TRACE(g.where);
        zb::test::World w;
        ASSERT_TRUE(w.load("FireEngineBuild"));
        layBodyOnItsOutline(w, g.at);
        EXPECT_EQ(manager(w).score, 1);
        EXPECT_EQ(words::linesFrom(w, "Lines/TryAgain/"), 0);
        EXPECT_EQ(w.get("UI Root/Engine/Body").worldPosition(), w.get("UI Root/Engine/Place_body").worldPosition());
        // The door and the ladder still find their places over the laid body.
        w.advance(1);
        w.drag(part("door"), place("door"));
        w.advance(0.5);
        w.drag(part("ladder"), place("ladder"));
        EXPECT_EQ(manager(w).score, 3);
        w.advance(2);
        EXPECT_EQ(w.count("call", "op", "WinDance"), 1);
    }
}

TEST(FireEngine, APartOnTheWrongPlaceComesBackAndLightsNothing) {
    zb::test::World w;
    ASSERT_TRUE(w.load("FireEngineBuild"));
    zb::Object& door = w.get(part("door"));
    const zb::Vec3 start = door.localPosition();
    w.drag(part("door"), place("ladder"));
    w.advance(2);
    EXPECT_EQ(door.localPosition(), start);
    EXPECT_EQ(manager(w).score, 0);
    for (const char* l : {"DoorLight", "BodyLight", "LadderLight"})
        EXPECT_TRUE(words::switches(w, std::string("UI Root/Engine/") + l).empty()) << l;
}

}  // namespace
