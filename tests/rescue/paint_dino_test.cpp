// The dinosaur painters on the real scene: the paint starts red; a paint pot shows its paint
// on the brush; a dinosaur tapped with the paint it wants is painted, its colour said, and it
// counts once; with another paint it is a try-again and nothing changes. At the level's target
// the painter dinosaur comes out (its animation sounds and giggles), the win follows 7 s later,
// once, and taps are ignored from then on.
#include "minigames/rescue/paint_dino_manager.h"
#include "minigames/rescue/paint_dino_tapped.h"
#include "platform/ui/button.h"
#include "platform/ui/picture.h"
#include "tests/rescue/rescue_world.h"

#include <cctype>

namespace rescue {
namespace {

PaintDino_Manager& manager(World& w) { return *w.get("UI Root/GameController").get<PaintDino_Manager>(); }
std::string dino(const std::string& colour) { return "UI Root/Dinos/Dino_" + colour; }
std::string textureOf(World& w, const std::string& path) { return w.get(path).get<zb::Picture>()->textureName(); }

void pickPaint(World& w, std::string colour) {
    colour[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(colour[0])));
    w.tap("UI Root/Pots/" + colour + "Brush");
}

class PaintDinoLevels : public testing::TestWithParam<bool> {};

TEST_P(PaintDinoLevels, PaintingTheTargetsDinosaursShowsThePainterAndWinsSevenSecondsLater) {
    const bool normal = GetParam();
    const int target = normal ? 6 : 5;
    World w(normal ? World::Options{} : withFlag("PaintDino", "levelNormal", false));
    ASSERT_TRUE(w.load("PaintDino"));
    auto& m = manager(w);
    w.advance(4);
    w.clearEvents();
    const char* colours[] = {"red", "blue", "green", "yellow", "purple", "orange"};  // easy shows no orange
    std::vector<std::string> said;
    double last = 0;
    for (int i = 0; i < target; ++i) {
        const std::string c = colours[i];
        SCOPED_TRACE(c);
        EXPECT_FALSE(m.painterDino->isActive());
        pickPaint(w, c);
        EXPECT_EQ(textureOf(w, "UI Root/Brush"), "Textures/PaintDino/display_" + c) << "the brush shows the paint";
        w.tap(dino(c));
        last = w->now();
        said.push_back("Lines/Colors/" + c);
        EXPECT_EQ(textureOf(w, dino(c)), "Textures/PaintDino/dino_painted_" + c);
        EXPECT_FALSE(w.get(dino(c)).get<zb::Button>()->enabled()) << "a painted dinosaur counts once";
        w.advance(i + 1 < target ? 2.0 : 0.0);
    }
    EXPECT_TRUE(m.painterDino->isActive()) << "the painter comes out at once";
    EXPECT_TRUE(m.gameWon);
    EXPECT_EQ(oneShotsOn(w, kNarration), said);
    EXPECT_EQ(chimes(w), target);
    EXPECT_EQ(fireworks(w), target);
    EXPECT_EQ(playsOn(w, kSoundFx, false).size(), static_cast<size_t>(target)) << "a sound a paint pot";
    auto praised = callTimes(w, "UserScoredAPoint");
    ASSERT_EQ(praised.size(), static_cast<size_t>(target - 1)) << "no praise for the last one";

    // After the win nothing counts: a painted one again (easy shows no sixth dinosaur).
    w.advance(1.0);
    pickPaint(w, "purple");
    w.tap(dino("purple"));
    EXPECT_EQ(m.score, target);
    EXPECT_EQ(textureOf(w, dino("purple")), "Textures/PaintDino/dino_painted_purple");
    if (!normal) {
        EXPECT_EQ(w.find(dino("orange")), nullptr) << "easy shows five dinosaurs";
    }

    w.advance(6.5);
    auto wins = callTimes(w, "WinDance");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_NEAR(wins[0] - last, 7.0, 0.02) << "the win comes 7 s after the last colour";
    EXPECT_GE(w.count("call", "op", "AnimationSound"), 1) << "the painter's animation raises its sound";
    EXPECT_GE(w.count("call", "op", "Giggle"), 1);
    EXPECT_GE(oneShotsOn(w, "UI Root/Painter/Sound").size(), 1u);
    EXPECT_EQ(oneShotsOn(w, "UI Root/Painter/Sound")[0], "SoundFx/giggle");
    EXPECT_GE(playsOn(w, "UI Root/Painter/Sound", false).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Levels, PaintDinoLevels, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "normal" : "easy"; });

TEST(PaintDino, ThePaintStartsRedAndAnotherColoursDinosaurIsATryAgain) {
    World w;
    ASSERT_TRUE(w.load("PaintDino"));
    auto& m = manager(w);
    w.advance(4);
    w.clearEvents();
    w.tap(dino("blue"));
    w.advance(0.5);
    EXPECT_EQ(zb::test::appLines(w, "Lines/TryAgain/"), 1);
    EXPECT_EQ(m.score, 0);
    EXPECT_EQ(textureOf(w, dino("blue")), "Textures/PaintDino/dino_white") << "nothing changes";
    EXPECT_TRUE(w.get(dino("blue")).get<zb::Button>()->enabled());
    EXPECT_TRUE(oneShotsOn(w, kNarration).empty());

    w.tap(dino("red"));  // no pot pressed yet: the paint is red
    EXPECT_EQ(m.score, 1);
    EXPECT_EQ(textureOf(w, dino("red")), "Textures/PaintDino/dino_painted_red");
}

}  // namespace
}  // namespace rescue
