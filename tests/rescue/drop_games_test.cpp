// The eleven drop games on their real scenes, won by real drags on normal and on easy: the
// target each level asks for, the win requested once after the game's own delay, the praise
// (at once, a second later, or also on the winning drop), the chime and fireworks for every
// drop, the game's own sound, and the word spoken for each item. The rules in which the games
// differ are the table below.
#include "tests/rescue/rescue_world.h"

namespace rescue {
namespace {

struct DropGame {
    const char* scene;
    int normalTarget;
    int easyTarget;
    double winDelay;     // seconds from the winning drop to the dance
    double praiseDelay;  // 0: praised at once
    bool praiseOnWin;    // the winning drop is praised too
    bool ownSound;       // the manager plays its SoundFx source on every correct drop
    const char* spoken;  // folder of the word said for each item ("" = none)
};

const DropGame kGames[] = {
    {"BloodPressure", 4, 3, 0.7, 0, false, true, "Lines/Numbers/"},
    {"Cages", 8, 6, 0.5, 1.0, false, false, "Lines/Colors/"},
    {"CarFire", 6, 3, 3.0, 0, false, true, "Lines/Colors/"},
    {"FireTruckShape", 9, 6, 0.6, 0, false, true, "Lines/Misc/"},
    {"FiremenHelmet", 5, 4, 0.6, 0, false, false, ""},
    {"FixHouse2", 9, 5, 1.1, 1.0, false, true, ""},
    {"HospitalDino", 7, 6, 0.5, 1.0, false, true, ""},
    {"Mugshot", 6, 4, 0.7, 0, true, true, ""},
    {"SickDino", 6, 4, 0.5, 0, false, true, "Lines/Colors/"},
    {"ToolsMatch", 6, 4, 0.5, 1.0, false, true, ""},
};

struct Case {
    DropGame game;
    bool normal;
};

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const DropGame& g : kGames)
        for (bool normal : {true, false}) out.push_back({g, normal});
    return out;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.game.scene << (c.normal ? " normal" : " easy"); }

class DropGames : public testing::TestWithParam<Case> {};

TEST_P(DropGames, WonByDragsAtTheLevelsTargetWithTheGamesOwnFeedback) {
    const DropGame& g = GetParam().game;
    const bool normal = GetParam().normal;
    const int target = normal ? g.normalTarget : g.easyTarget;
    World w(normal ? World::Options{} : withFlag(g.scene, "levelNormal", false));
    ASSERT_TRUE(w.load(g.scene));
    w.advance(4);  // the instruction
    w.clearEvents();

    std::vector<std::string> ids;
    for (int i = 0; i < target; ++i) {
        auto [item, surface] = nextDrop(w);
        ASSERT_TRUE(item) << "the scene has an item for drop " << i + 1;
        ids.push_back(item->get<Custom_Drag>()->id);
        ASSERT_TRUE(dropOne(w));
        if (i + 1 < target) {
            w.advance(3.0);
            w.waitVoiceQuiet();  // what the drop says, then its praise
        }
        if (i + 1 < target) {
            EXPECT_TRUE(danceTimes(w).empty()) << "no win before the target, drop " << i + 1;
        }
    }
    auto drops = callTimes(w, "CorrectMatch");
    ASSERT_EQ(drops.size(), static_cast<size_t>(target)) << "every drag was a correct drop";
    w.advance(g.winDelay + 0.5);

    auto dances = danceTimes(w);
    ASSERT_EQ(dances.size(), 1u) << "the win is requested once";
    EXPECT_NEAR(dances[0] - drops.back(), g.winDelay, 0.02) << "the game's own delay before the win";
    EXPECT_EQ(praises(w), target - 1 + (g.praiseOnWin ? 1 : 0));
    auto delayed = callTimes(w, "UserScoredAPoint");
    if (g.praiseDelay > 0) {
        ASSERT_EQ(delayed.size(), static_cast<size_t>(target - 1));
        EXPECT_NEAR(delayed[0] - drops[0], g.praiseDelay, 0.02) << "praise a second after the drop";
    } else {
        EXPECT_TRUE(delayed.empty()) << "praise comes at once";
    }
    EXPECT_EQ(chimes(w), target) << "a chime for every drop";
    EXPECT_EQ(fireworks(w), target) << "fireworks for every drop";
    EXPECT_EQ(playsOn(w, kSoundFx, false).size(), g.ownSound ? static_cast<size_t>(target) : 0u);

    std::vector<std::string> expected;
    if (*g.spoken)
        for (auto& id : ids) expected.push_back(g.spoken + id);
    EXPECT_EQ(oneShotsOn(w, kNarration), expected) << "the word for each item";
    for (auto& line : expected) EXPECT_TRUE(w->resources().hasClip(line)) << line;

    // A drop arriving past the target (before the next scene comes) never wins again.
    zb::Object& gc = w.get("UI Root/GameController");
    gc.deliver("CorrectMatch", ids[0]);
    w.advance(g.winDelay + 0.3);
    EXPECT_EQ(danceTimes(w).size(), 1u);
    EXPECT_TRUE(w.logs(zb::LogLevel::Error).empty());
}

// Played as a patient child plays (each line can be heard before the next drop): one praise a
// drop below the target, and one for the winning drop where the game praises it too.
TEST_P(DropGames, APatientChildHearsThePraiseOfEveryDrop) {
    const DropGame& g = GetParam().game;
    const bool normal = GetParam().normal;
    const int target = normal ? g.normalTarget : g.easyTarget;
    World w(normal ? World::Options{} : withFlag(g.scene, "levelNormal", false));
    ASSERT_TRUE(w.load(g.scene));
    actPatiently(w, 1.5);
    for (int i = 0; i < target; ++i) ASSERT_TRUE(dropOne(w)) << "drop " << i + 1 << " is playable";
    stopActingPatiently(w);
    w.advance(g.winDelay + 3);
    EXPECT_EQ(praises(w), target - 1 + (g.praiseOnWin ? 1 : 0))
        << g.scene << ": one praise a drop" << (g.praiseOnWin ? ", the winning one included" : ", none for the winning one");
}

INSTANTIATE_TEST_SUITE_P(Rescue, DropGames, testing::ValuesIn(cases()), [](const auto& info) {
    return std::string(info.param.game.scene) + (info.param.normal ? "_normal" : "_easy");
});

// Any wrong drop sends the item back and counts nothing; the same item dropped right counts.
TEST(DropGames, AWrongDropSendsTheItemBackAndCountsNothing) {
    for (const DropGame& g : kGames) {
        SCOPED_TRACE(g.scene);
        World w;
        ASSERT_TRUE(w.load(g.scene));
        auto [item, surface] = nextDrop(w);
        ASSERT_TRUE(item);
        const zb::Vec3 start = item->localPosition();
        zb::InputDriver(w.engine(), World::kStep).drag(zb::tapPoint(*item), {0, 520, 0});
        w.advance(0.5);
        EXPECT_EQ(item->localPosition(), start);
        EXPECT_EQ(w.count("call", "op", "CorrectMatch"), 0);
        EXPECT_EQ(zb::test::appLines(w, "Lines/TryAgain/"), 1) << "the try-again line";
    }
}

}  // namespace
}  // namespace rescue
