// The hint's own rules, on a real drag scene through real drags: only two wrong tries in a row
// count (a right move between them starts the count again); the glow moves to the place of the
// item the child picks up; the preference is read when a hint would show; the glow goes with
// the scene.
#include <gtest/gtest.h>

#include "framework/surface_generic.h"
#include "platform/headless/selector.h"
#include "tests/support/hint_kit.h"

namespace {

using zb::test::World;

constexpr const char* kScene = "AnimalBoxes";

void wrong(World& w, const char* item, const char* surface) {
    w.drag(std::string("Custom_Drag[id=") + item + "]", std::string("Surface_Generic[id=") + surface + "]");
    w.advance(1);
}

bool glowsOnSurface(World& w, const std::string& id) {
    zb::Object* t = hinttest::glowTarget(w);
    auto* s = t ? t->get<Surface_Generic>() : nullptr;
    return s && s->id == id && hinttest::glowsOn(w, *t);
}

TEST(HintRules, OnlyTwoWrongTriesInARowShowItAndTheGlowGoesWithTheScene) {
    World w;
    ASSERT_TRUE(w.load(kScene));
    wrong(w, "cat", "dog");
    w.drag("Custom_Drag[id=pig]", "Surface_Generic[id=pig]");
    w.advance(1);
    wrong(w, "cat", "dog");
    EXPECT_EQ(hinttest::glow(w), nullptr) << "a right move between two misses starts the count again";
    wrong(w, "cat", "cow");
    EXPECT_TRUE(glowsOnSurface(w, "cat")) << "two misses in a row after it show the hint";
    wrong(w, "cat", "cow");
    EXPECT_TRUE(glowsOnSurface(w, "cat")) << "a third miss keeps it";
    ASSERT_TRUE(w.load("MainMenu"));
    EXPECT_EQ(hinttest::glow(w), nullptr) << "leaving the game takes the glow away";
}

TEST(HintRules, TheGlowMovesToThePlaceOfTheItemPickedUp) {
    World w;
    ASSERT_TRUE(w.load(kScene));
    wrong(w, "cat", "dog");
    wrong(w, "cat", "dog");
    ASSERT_TRUE(glowsOnSurface(w, "cat"));
    zb::Vec3 frog = zb::tapPoint(w.get("Custom_Drag[id=frog]"));
    w.touchDown(frog, 1);
    w.touchMove({frog.x + 40, frog.y - 40, 0}, 1);
    w.advance(0.2);
    EXPECT_TRUE(glowsOnSurface(w, "frog")) << "while the frog is held its box glows";
    w.touchUp(zb::tapPoint(w.get("Surface_Generic[id=frog]")), 1);
    w.advance(1);
    EXPECT_EQ(hinttest::glow(w), nullptr) << "the frog in its box is a right move";
}

TEST(HintRules, ThePreferenceIsReadWhenAHintWouldShow) {
    World w;
    ASSERT_TRUE(w.load(kScene));
    hinttest::switchHintsOff(w);
    wrong(w, "cat", "dog");
    wrong(w, "cat", "dog");
    EXPECT_EQ(hinttest::glow(w), nullptr) << "switched off during the game: no glow";
    w->preferences().setInt(Hint::kPreference, 1);
    wrong(w, "cat", "dog");
    EXPECT_TRUE(glowsOnSurface(w, "cat")) << "switched on again: the next miss shows it";
}

}  // namespace
