// The whole pack: every scene in the pack's order loads, names its instruction on the speaker,
// is won by its solver through real drags and taps, and then hands over to the next game.
#include <gtest/gtest.h>

#include "tests/doctor/doctor_kit.h"
#include "tests/support/solvers.h"

namespace {

std::vector<std::string> packScenes() {
    return {"SnowmanBuild", "LeftRight", "MedicKit", "Xray", "CampFire", "FeedSweet", "Healthy", "Blender", "LeastFull",
            "MostFull", "Tounges", "Chair", "HeartBeat", "DoctorWhatTime", "DizzyStars", "Dropper", "Spot", "SprayCast"};
}

class DoctorScene : public ::testing::TestWithParam<std::string> {};

TEST_P(DoctorScene, LoadsCleanlyAndIsWonByRealInput) {
    zb::test::World w;
    ASSERT_TRUE(w.load(GetParam()));
    auto* voice = w.get("UI Root/Speaker/Voice").get<zb::AudioSource>();
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->clip() ? voice->clip()->path : "", "Lines/UserMessages/" + GetParam()) << "the speaker says the scene's own instruction";
    EXPECT_FALSE(w.engine().findAllTagged("Player").empty()) << "a character the win can take away";
    EXPECT_TRUE(zb::test::solveScene(w, GetParam()));
    w.advance(10);
    EXPECT_NE(w->sceneName(), GetParam()) << "the end hands over to the next game";
    EXPECT_TRUE(w.logs(zb::LogLevel::Error).empty()) << (w.logs(zb::LogLevel::Error).empty() ? "" : w.logs(zb::LogLevel::Error)[0]);
}

INSTANTIATE_TEST_SUITE_P(Pack, DoctorScene, ::testing::ValuesIn(packScenes()), [](const auto& info) { return info.param; });

}  // namespace
