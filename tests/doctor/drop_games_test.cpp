// The drop games' items: a placing part locks on its own spot and cannot be picked up again; a
// part on another part's place, or let go on nothing, goes back as a wrong answer; the cookie
// shifts its crumbs while carried. Feeding items are used up by their target, and let go on
// nothing (or on the other target) go back as wrong answers. The camp fire, the sweets and
// the blender show and play what the child needs to follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/doctor/blender_manager.h"
#include "minigames/doctor/camp_fire_manager.h"
#include "minigames/doctor/feed_sweet_manager.h"
#include "minigames/doctor/snowman_build_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/tweens.h"
#include "tests/doctor/doctor_kit.h"

namespace {

using doctor::manager;
using doctor::World;

const zb::Vec3 kEmptySky{0, 400, 0};  // nothing that can be hit on these scenes

std::string text(World& w, const std::string& path) { return w.get(path).get<zb::Label>()->text(); }

}  // namespace

// Runs the same check over several scenes, each in a new world, so one row cannot disturb the
// next. The rows cover both ways to be wrong: another item's target and no target.
TEST(DoctorDrops, AWrongReleaseSendsTheItemBackAsAWrongAnswer) {
    struct Case {
        const char* scene;
        const char* item;
        const char* onto;  // another target, or "" for empty space
    };
    const Case cases[] = {
        {"SnowmanBuild", "UI Root/Parts/Hat", "UI Root/Slots/Slot_face"},
        {"SnowmanBuild", "UI Root/Parts/Feet", ""},
        {"LeftRight", "UI Root/Limbs/arm_left", "UI Root/Slots/Slot_arm_right"},
        {"MedicKit", "UI Root/Tools/Needle", "UI Root/Slots/Slot_steth"},
        {"Xray", "UI Root/Food/Donut", ""},
        {"CampFire", "UI Root/Logs/Log1", ""},
        {"FeedSweet", "UI Root/Sweets/Sweet1", ""},
        {"Healthy", "UI Root/Foods/Apple", "UI Root/Jar"},
        {"Healthy", "UI Root/Foods/Cake", "UI Root/Pot"},
        {"Healthy", "UI Root/Foods/Carrot", ""},
    };
    for (const Case& c : cases) {
        // All rows share one test body, so a failure would not tell which row it came from without
        // this trace.
        SCOPED_TRACE(std::string(c.scene) + " " + c.item + " onto " + (*c.onto ? c.onto : "nothing"));
        World w;
        ASSERT_TRUE(w.load(c.scene));
        w.advance(6);
        doctor::waitForQuietVoice(w);
        // The opening speech is waited out and then dropped from the log, so the try-again line
        // counted below can only come from this release.
        w.clearEvents();
        // Taken before the drag, since the item must return to exactly this place.
        zb::Vec3 start = w.get(c.item).localPosition();
        if (*c.onto) w.drag(c.item, c.onto);
        else w.dragTo(c.item, kEmptySky);
        w.advance(0.5);
        // Stops the test if the item is gone, because the lines after it look the item up again.
        ASSERT_NE(w.find(c.item), nullptr) << "a wrong drop uses nothing up";
        EXPECT_EQ(w.get(c.item).localPosition(), start) << "back where it started";
        EXPECT_EQ(doctor::tryAgains(w), 1);
        // And it can be picked up again: the right drop still counts.
        EXPECT_TRUE(w.get(c.item).componentOfType("Collider")->enabled());
    }
}

TEST(DoctorDrops, APlacedPartStaysOnItsSpotAndCannotBePickedUpAgain) {
    World w;
    ASSERT_TRUE(w.load("SnowmanBuild"));
    w.drag("UI Root/Parts/Hat", "UI Root/Slots/Slot_hat");
    // Read straight after the drop with no further time given, so the hat must already be on its
    // spot.
    EXPECT_EQ(w.get("UI Root/Parts/Hat").localPosition(), (zb::Vec3{-440, 253, 0})) << "the hat's own spot";
    EXPECT_EQ(manager<SnowmanBuild_Manager>(w).score, 1);
    // Tries to carry the hat away. Both its place and the score must stay as they were: a second
    // count would make the score 2.
    w.dragTo("UI Root/Parts/Hat", {300, -200, 0});
    w.advance(0.5);
    EXPECT_EQ(w.get("UI Root/Parts/Hat").localPosition(), (zb::Vec3{-440, 253, 0})) << "a placed part is locked";
    EXPECT_EQ(manager<SnowmanBuild_Manager>(w).score, 1);
}

TEST(DoctorDrops, TheCookieShiftsItsCrumbsWhileCarried) {
    World w;
    ASSERT_TRUE(w.load("Xray"));
    zb::Object& cookie = w.get("UI Root/Food/Cookie");
    zb::Object& crumbs = w.get("UI Root/Food/Cookie/Crumbs");
    // The touch is made step by step, not with drag, because the crumbs must be looked at while
    // the cookie is still held. Each step is followed by a frame before anything is read.
    w.touchDown(cookie.worldPosition() + zb::Vec3{-40, -40, 0}, 1);
    w.frame();
    w.touchMove({0, 0, 0}, 1);
    w.frame();
    // The crumbs are a child of the cookie, so their local position shows only their shift on it
    // and not the distance the cookie has travelled.
    EXPECT_EQ(crumbs.localPosition(), (zb::Vec3{24, 12, 0})) << "offset, then half the offset";
    auto logs = w.logs(zb::LogLevel::Info);
    EXPECT_NE(std::find(logs.begin(), logs.end(), "info: moving"), logs.end());
    w.touchUp({0, 0, 0}, 1);
    w.frame();
    EXPECT_EQ(crumbs.localPosition(), (zb::Vec3{0, 0, 0})) << "back in the middle at the release";
}

TEST(DoctorDrops, TheCampFireCountsItsLogsGrowsWithEachAndBlazesUpAsWrenDances) {
    World w;
    ASSERT_TRUE(w.load("CampFire"));
    auto& m = manager<CampFire_Manager>(w);
    // At least two logs are needed for the loop below to try both places: log 1 goes on the pit
    // and log 2 on the flames. The upper bound keeps the log names within what is asked for.
    ASSERT_GE(m.logsRequired(), 2);
    ASSERT_LE(m.logsRequired(), 6);
    EXPECT_EQ(text(w, "UI Root/UserMessage"), "Add " + std::to_string(m.logsRequired()) + " LOGS To The Fire");
    zb::Object& flames = w.get("UI Root/Flames");
    double last = 0;
    // The size before the first log. It is moved up after each one, so every log has to add to the
    // size left by the one before, not just to the starting size.
    float grown = flames.localScale().x;
    for (int i = 1; i <= m.logsRequired(); ++i) {
        // On the pit or on the flames above it: both are the fire.
        if (i % 2) w.drag("UI Root/Logs/Log" + std::to_string(i), "UI Root/FirePit");
        else w.dragTo("UI Root/Logs/Log" + std::to_string(i), flames.worldPosition());
        // Overwritten by each drop, so after the loop it holds the time of the winning one. The
        // win is measured from there, and the waits that follow, 0.6 s and 2 s, reach past the 1.4
        // s expected.
        last = w->now();
        w.advance(0.1);
        EXPECT_EQ(w.find("UI Root/Logs/Log" + std::to_string(i)), nullptr) << "a log on the fire is used up";
        EXPECT_EQ(text(w, "UI Root/ScoreText"), "Logs added: " + std::to_string(i));
        w.advance(0.5);
        EXPECT_GT(flames.localScale().x, grown + 0.01f) << "each log makes the fire bigger";
        grown = flames.localScale().x;
    }
    w.advance(2);
    EXPECT_TRUE(flames.isActive()) << "the fire burns on at the win";
    EXPECT_FLOAT_EQ(flames.localScale().x, CampFire_Manager::kBiggest) << "and blazes up";
    auto wins = zb::test::callTimes(w, "WinDanceWren");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_NEAR(wins[0] - last, 1.4, 0.02);
}

TEST(DoctorDrops, TheSweetsSayYummyAndTheLastOneCuresThePatient) {
    World w;
    ASSERT_TRUE(w.load("FeedSweet"));
    auto& m = manager<FeedSweet_Manager>(w);
    ASSERT_GE(m.winningNumber, 3);
    ASSERT_LE(m.winningNumber, 10);
    EXPECT_EQ(text(w, "UI Root/GameMessage"), "FEED the patient " + std::to_string(m.winningNumber));
    w.clearEvents();
    for (int i = 1; i <= m.winningNumber; ++i) {
        // Checked before every sweet, so the patient must still be sad when the last one is given.
        // With three sweets the picture may change only after the third.
        EXPECT_EQ(w.get("UI Root/Patient").get<zb::Picture>()->textureName(), "Patients/Girl_3_sad");
        w.drag("UI Root/Sweets/Sweet" + std::to_string(i), "UI Root/Patient");
        w.advance(0.2);
        EXPECT_EQ(text(w, "UI Root/ScoreLabel"), std::to_string(i));
    }
    // Any of the three lines may follow a sweet, so each clip is checked for membership and no
    // order is expected.
    const std::set<std::string> yummy = {"Lines/Games/Yummy/yummyForThe", "Lines/Games/Yummy/yummy",
                                         "Lines/Games/Yummy/mmm"};
    auto lines = zb::test::playsOn(w, "GameController/SoundFx", false);
    // The last sweet has its yummy line as well: five sweets give five lines, and the cure is
    // heard besides them.
    ASSERT_EQ(lines.size(), static_cast<size_t>(m.winningNumber)) << "one yummy line a sweet, each cutting off the last";
    for (auto& l : lines) EXPECT_TRUE(yummy.count(l.clip)) << l.clip;
    EXPECT_EQ(zb::test::oneShotsOn(w, "GameController/SoundFx"), std::vector<std::string>{"SoundFx/Cure"})
        << "the cure over the last yummy";
    EXPECT_EQ(w.get("UI Root/Patient").get<zb::Picture>()->textureName(), "Patients/Girl_3_happy");
    EXPECT_TRUE(w.get("UI Root/Patient").get<zb::PositionTween>()->enabled()) << "the patient hops";
}

TEST(DoctorDrops, TheBlenderTakesOnlyTheRecipe) {
    World w;
    ASSERT_TRUE(w.load("Blender"));
    auto& m = manager<Blender_Manager>(w);
    ASSERT_EQ(m.chosenItems.size(), 3u);
    std::set<std::string> recipe(m.chosenItems.begin(), m.chosenItems.end());
    EXPECT_EQ(recipe.size(), 3u) << "three different ingredients";
    for (int i = 0; i < 3; ++i) {
        std::string line = "UI Root/Recipe/Line" + std::to_string(i + 1);
        EXPECT_EQ(text(w, line), m.chosenItems[static_cast<size_t>(i)]);
        EXPECT_EQ(w.get(line + "/Icon").get<zb::Picture>()->textureName(),
                  "Games/Doctor/ing_" + m.chosenItems[static_cast<size_t>(i)])
            << "the ingredient's picture beside its name";
    }
    // Two of the five ingredients are outside the recipe, and the loop keeps the later one. For
    // Chocolate, Kiwi and Banana it passes Milk and ends with Strawberry.
    std::string other;
    for (const char* n : {"Chocolate", "Milk", "Kiwi", "Strawberry", "Banana"})
        if (!recipe.count(n)) other = n;
    w.advance(6);
    doctor::waitForQuietVoice(w);
    // Last clearing of the log in this test: the try-again count goes from 0 to 1 over the next
    // two drops.
    w.clearEvents();

    std::string item = "UI Root/Ingredients/" + other;
    zb::Vec3 start = w.get(item).localPosition();
    w.dragTo(item, {-150, 350, 0});  // beside the blender
    w.advance(0.5);
    EXPECT_EQ(w.get(item).localPosition(), start);
    EXPECT_EQ(doctor::tryAgains(w), 0) << "beside the blender is no answer at all";
    w.drag(item, "UI Root/Blender");
    w.advance(0.5);
    // The refused ingredient returns both times, but only the drop into the blender counts as an
    // answer.
    EXPECT_EQ(w.get(item).localPosition(), start);
    EXPECT_EQ(doctor::tryAgains(w), 1) << "another ingredient in the blender is wrong";
    EXPECT_EQ(m.score, 0);

    w.drag("UI Root/Ingredients/" + m.chosenItems[0], "UI Root/Blender");
    double dropped = w->now();
    w.advance(1);
    EXPECT_EQ(w.find("UI Root/Ingredients/" + m.chosenItems[0]), nullptr) << "in the blender";
    auto whirr = zb::test::playsOn(w, "GameController/SoundFx", true);
    // The log still holds the wrong drop, so exactly one sound here also means that the refused
    // ingredient did not start the blender.
    ASSERT_EQ(whirr.size(), 1u);
    EXPECT_EQ(whirr[0].clip, "SoundFx/blender");
    EXPECT_NEAR(whirr[0].t - dropped, 0.5, 0.02);
}
