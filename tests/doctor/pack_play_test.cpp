// The whole pack: every scene in the pack's order loads, names its instruction on the speaker,
// is won by its solver through real drags and taps, and then hands over to the next game; and
// the pack's tile plays all eighteen as one cycle up to the end scene.
#include <gtest/gtest.h>

#include <set>

#include "shell/pack_cycle.h"
#include "tests/doctor/doctor_kit.h"
#include "tests/support/solvers.h"

namespace {

std::vector<std::string> packScenes() {
    return {"SnowmanBuild", "LeftRight",      "MedicKit",   "Xray",     "CampFire", "FeedSweet",
            "Healthy",      "Blender",        "LeastFull",  "MostFull", "Tounges",  "Chair",
            "HeartBeat",    "DoctorWhatTime", "DizzyStars", "Dropper",  "Spot",     "SprayCast"};
}

class DoctorScene : public ::testing::TestWithParam<std::string> {};

TEST_P(DoctorScene, LoadsCleanlyAndIsWonByRealInput) {
    zb::test::World w;
    ASSERT_TRUE(w.load(GetParam()));
    auto* voice = w.get("UI Root/Speaker/Voice").get<zb::AudioSource>();
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->clip() ? voice->clip()->path : "", "Lines/UserMessages/" + GetParam())
        << "the speaker says the scene's own instruction";
    EXPECT_FALSE(w.engine().findAllTagged("Player").empty()) << "a character the win can take away";
    EXPECT_TRUE(zb::test::solveScene(w, GetParam()));
    w.advance(10);
    EXPECT_NE(w->sceneName(), GetParam()) << "the end hands over to the next game";
    EXPECT_TRUE(w.logs(zb::LogLevel::Error).empty())
        << (w.logs(zb::LogLevel::Error).empty() ? "" : w.logs(zb::LogLevel::Error)[0]);
}

INSTANTIATE_TEST_SUITE_P(Pack, DoctorScene, ::testing::ValuesIn(packScenes()), [](const auto& info) { return info.param; });

bool waitForNextScene(zb::test::World& w, double maxSeconds) {
    size_t before = w.eventsOf("scene").size();
    double until = w->now() + maxSeconds;
    while (w->now() < until) {
        w.frame();
        if (w.eventsOf("scene").size() > before) return true;
    }
    return false;
}

TEST(DoctorPack, ItsTilePlaysEveryGameOnceThenTheEndScene) {
    zb::test::World w;
    w->preferences().setInt("reviewed", 1);  // no review prompt over the end scene
    ASSERT_TRUE(w.load("Packs"));
    auto games = PackCycle::gamesOf(w.engine(), "doctor");
    auto all = packScenes();
    EXPECT_EQ(std::set<std::string>(games.begin(), games.end()), std::set<std::string>(all.begin(), all.end()));
    w.advance(0.5);
    w.tap("UI Root/Tiles/Tile_doctor");
    ASSERT_TRUE(waitForNextScene(w, 5));
    std::set<std::string> played;
    for (size_t i = 0; i < games.size(); ++i) {
        std::string scene = w->sceneName();
        ASSERT_EQ(PackCycle::packOf(w.engine(), scene), "doctor") << "game " << i + 1 << " is '" << scene << "'";
        EXPECT_TRUE(played.insert(scene).second) << scene << " came twice in one cycle";
        w.advance(0.5);
        w.clearEvents();
        ASSERT_TRUE(zb::test::solveScene(w, scene)) << "could not win " << scene;
        ASSERT_TRUE(waitForNextScene(w, 15)) << scene << " never handed over";
    }
    EXPECT_EQ(w->sceneName(), "GameEnd") << "the end scene follows the pack's last game";
}

}  // namespace
