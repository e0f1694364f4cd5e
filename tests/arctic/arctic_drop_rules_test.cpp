// The drop games' own rules on their real scenes: a cube in a cup of another colour comes back
// with the try-again line and a filled cup shows its cube; a machine part locks on its place and
// the sixth turns the snow on with the machine's sound at once; a marshmallow stays where it was
// let go and the fire goes out after the win; the drink counts its cubes on the label.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>

#include <stdexcept>

#include "minigames/arctic/ice_tray_manager.h"
#include "minigames/arctic/make_drink_manager.h"
#include "minigames/arctic/marshmellow_manager.h"
#include "minigames/arctic/snow_machine_manager.h"
#include "platform/ui/label.h"
#include "tests/arctic/arctic_play.h"

namespace {

using namespace arctic;

// Also inactive objects (selectors only see active ones).
zb::Object& at(World& w, const std::string& path) {
    // A wrong path throws with its name, which ends the test with a readable reason instead of
    // using a null pointer.
    zb::Object* o = w->findByPath(path);
    if (!o) throw std::runtime_error("no object at " + path);
    return *o;
}

// The object must be active and carry a Label, since the component is used without a check.
std::string text(World& w, const std::string& path) { return w.get(path).get<zb::Label>()->text(); }

TEST(IceTray, ACubeInACupOfAnotherColourComesBackAndAFilledCupShowsItsCube) {
    World w;
    ASSERT_TRUE(w.load("IceTray"));
    zb::Object& cube = w.get("UI Root/Cubes/cube_darkBlue");
    // Copied before the drag, because the object's own position changes with it.
    zb::Vec3 start = cube.localPosition();
    quiet(w);
    w.drag("UI Root/Cubes/cube_darkBlue", "UI Root/Cups/cup_lightBlue");
    EXPECT_EQ(cube.localPosition(), start) << "a wrong cup sends the cube back";
    EXPECT_EQ(zb::test::appLines(w, "Lines/TryAgain/"), 1);
    // The tray cube starts switched off, so it has to be reached by its path; a selector would not
    // find it.
    EXPECT_FALSE(at(w, "UI Root/TrayCubes/lightBlue").isActive());
    EXPECT_EQ(manager<IceTray_Manager>(w).score, 0);

    w.drag("UI Root/Cubes/cube_darkBlue", "UI Root/Cups/cup_darkBlue");
    w.advance(0.1);
    EXPECT_TRUE(at(w, "UI Root/TrayCubes/darkBlue").isActive()) << "the filled cup shows its cube";
    // A selector sees active objects only, so this holds whether the cube was destroyed or
    // switched off. The reference taken above is not used after this point for that reason.
    EXPECT_FALSE(w.find("UI Root/Cubes/cube_darkBlue")) << "the dropped cube is gone";
    EXPECT_EQ(w.count("play", "clip", "SoundFx/Arctic/clink"), 1);
    EXPECT_EQ(zb::test::chimes(w), 0) << "the tray gives no chime";
}

TEST(SnowMachine, APlacedPartLocksAndTheSixthTurnsTheSnowOnAtOnce) {
    World w;
    ASSERT_TRUE(w.load("SnowMachine"));
    zb::Object& base = w.get("UI Root/Parts/part_base");
    zb::Vec3 start = base.localPosition();
    w.drag("UI Root/Parts/part_base", "UI Root/Places/place_main");
    EXPECT_EQ(base.localPosition(), start) << "the place of another part sends it back";
    EXPECT_EQ(manager<SnowMachine_Manager>(w).score, 0);

    w.drag("UI Root/Parts/part_base", "UI Root/Places/place_base");
    zb::Vec3 placed = w.get("UI Root/Places/place_base").localPosition();
    EXPECT_EQ(base.localPosition(), placed) << "a part takes its place's position";
    // The part is pulled far from its place, so a lock that failed would show as a changed
    // position.
    w.dragTo("UI Root/Parts/part_base", {-500, 300, 0});
    EXPECT_EQ(base.localPosition(), placed) << "a placed part is locked";

    double last = 0;
    for (std::string p : {"main", "antenna", "speaker", "pipe_pointy", "pipe_round"}) {
        // Checked before each drop. The base is already placed, so the last of these checks runs
        // with five parts in and the drop after it makes six.
        EXPECT_FALSE(at(w, "UI Root/Snow").isActive()) << "no snow before the machine is whole";
        last = drop(w, "UI Root/Parts/part_" + p, "UI Root/Places/place_" + p);
    }
    EXPECT_EQ(manager<SnowMachine_Manager>(w).score, 6);
    EXPECT_TRUE(at(w, "UI Root/Snow").isActive()) << "the sixth part turns the snow on";
    auto hum = zb::test::playsOn(w, "UI Root/GameController/Sound", true);
    ASSERT_EQ(hum.size(), 1u);
    EXPECT_EQ(hum[0].clip, "SoundFx/snowMachine");
    // The variable holds the time of the sixth release, so the sound has to start within 0.02 s of
    // it.
    EXPECT_NEAR(hum[0].t, last, 0.02) << "the machine sounds at once";
}

TEST(Marshmellow, EachMarshmallowTakesTheNextPlaceOnTheStickAndTheFireGoesOutAfterTheWin) {
    World w;
    ASSERT_TRUE(w.load("Marshmellow"));
    auto& m = manager<Marshmellow_Manager>(w);
    EXPECT_EQ(text(w, "UI Root/Message"), "ADD " + std::to_string(m.requiredMarshmellows) + " Marshmallows to the STICK");

    zb::Object& first = w.get("UI Root/Marshmallows/marshmallow1");
    const zb::Vec3 stick = w.get("UI Root/Stick").worldPosition();
    // The places count from the stick's left end, 400 left of its middle, and the first lies 60
    // further in. A stick at x 0 would put it at -340.
    const zb::Vec3 firstPlace{stick.x - 400 + 60, stick.y, 0};  // the stick's left end
    // Let go well away from the first place, so landing there shows that the order of arrival
    // picks the place, not the point of the drop.
    w.dragTo("UI Root/Marshmallows/marshmallow1", {100, -120, 0});
    EXPECT_NEAR(first.worldPosition().x, firstPlace.x, 1) << "the first one takes the first place on the stick";
    EXPECT_NEAR(first.worldPosition().y, firstPlace.y, 1);
    w.dragTo("UI Root/Marshmallows/marshmallow1", {-500, 300, 0});
    EXPECT_NEAR(first.worldPosition().x, firstPlace.x, 1) << "and cannot be picked up again";

    zb::Object& second = w.get("UI Root/Marshmallows/marshmallow2");
    zb::Vec3 start = second.localPosition();
    w.dragTo("UI Root/Marshmallows/marshmallow2", {0, 350, 0});
    EXPECT_EQ(second.localPosition(), start) << "missing the stick sends it back";

    // Set here as well, so the fire checks still have a time to count from if one marshmallow is
    // all the game asks for.
    double last = w->now();
    for (int i = 1; i < m.requiredMarshmellows; ++i) {
        // The first marshmallow is already on, so the loop brings numbers 2 up to the required
        // one. They are let go at x -100, 0, 100 and so on, 100 apart, which is closer than the
        // spacing asked for below, so that spacing has to come from the game.
        w.dragTo("UI Root/Marshmallows/marshmallow" + std::to_string(i + 1), {-200.0f + 100 * i, -130, 0});
        last = w->now();
    }
    // Side by side: no marshmallow on the stick covers another (each is drawn about 100 wide).
    std::vector<float> xs;
    for (int i = 1; i <= m.requiredMarshmellows; ++i)
        xs.push_back(w.get("UI Root/Marshmallows/marshmallow" + std::to_string(i)).worldPosition().x);
    // Sorted so that neighbours along the stick are compared, whatever order the places were
    // filled in.
    std::sort(xs.begin(), xs.end());
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_GE(xs[i] - xs[i - 1], 110.0f) << "marshmallows " << i << " and " << i + 1 << " overlap";
    // The two checks stand 0.05 s either side of the 0.9 s delay, so a fire that goes out too
    // early or too late is caught.
    w.advanceUntil(last + 0.85);
    EXPECT_TRUE(at(w, "UI Root/Fire").isActive());
    w.advanceUntil(last + 0.95);
    EXPECT_FALSE(at(w, "UI Root/Fire").isActive()) << "the fire goes out 0.9 s after the last marshmallow";
}

TEST(MakeDrink, TheLabelCountsTheCubesFromZeroAndEachChimesAFifthOfASecondLater) {
    World w;
    ASSERT_TRUE(w.load("MakeDrink"));
    auto& m = manager<MakeDrink_Manager>(w);
    // The number is read from the manager, not fixed in the test. Its lower bound of 2 means that
    // the two drops below do not go past what the game asks for.
    EXPECT_GE(m.requiredIce, 2);
    EXPECT_LE(m.requiredIce, 10);
    EXPECT_EQ(text(w, "UI Root/Message"), "ADD " + std::to_string(m.requiredIce) + " Ice Cubes To the DRINK");
    EXPECT_EQ(text(w, "UI Root/Count"), "0") << "nothing in the drink yet";
    for (int i = 1; i <= 2; ++i) {
        // Clears the earlier events, so the single chime expected below belongs to this cube.
        w.clearEvents();
        double t = drop(w, "Drag_iceCube", "UI Root/Glass");
        EXPECT_EQ(text(w, "UI Root/Count"), std::to_string(i)) << "the running count";
        // Twice the expected delay of 0.2 s, which leaves room for a second chime to show up if
        // there were one.
        w.advance(0.4);
        auto chimes = chimeTimes(w);
        ASSERT_EQ(chimes.size(), 1u);
        EXPECT_NEAR(chimes[0] - t, 0.2, 0.02);
    }
    w.dragTo("Drag_iceCube", {0, 400, 0});
    EXPECT_EQ(text(w, "UI Root/Count"), "2") << "a cube that misses the drink does not count";
    const zb::Vec3 glass = at(w, "UI Root/Glass").worldPosition();
    int inGlass = 0;
    w->forEachObject([&](zb::Object& o) {
        auto* cube = o.get<Drag_iceCube>();
        // A cube in the drink stays active while its drag component is disabled. Cubes that can
        // still be picked up have it enabled and are left out.
        if (!cube || !o.isActiveInTree() || cube->enabled()) return;
        const zb::Vec3 p = o.worldPosition();
        // The place is checked too, within 165 across and 220 up or down from the middle of the
        // glass, so a disabled cube lying elsewhere would not count.
        if (std::abs(p.x - glass.x) < 165 && std::abs(p.y - glass.y) < 220) ++inGlass;
    });
    EXPECT_EQ(inGlass, 2) << "the cubes stay in the drink, shown, and can no longer be picked up";
}

}  // namespace
