// The monkey: every scene gets random taps, drags, several fingers at once, rapid repeats and
// back keys from a seed. Nothing may crash, trip a sanitizer or log an error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <random>

#include "platform/core/engine.h"
#include "platform/headless/input_driver.h"
#include "tests/support/solvers.h"
#include "tests/support/world.h"

namespace zb::test {

namespace {
// Events per scene; MONKEY_EVENTS raises it for a soak run.
int eventsPerScene() {
    const char* n = std::getenv("MONKEY_EVENTS");
    return n ? std::atoi(n) : 300;
}

Vec3 randomPoint(std::mt19937& rng) {
    std::uniform_real_distribution<float> x(-960, 960), y(-540, 540);
    return {x(rng), y(rng), 0};
}

// Points on objects that can be hit are worth more than empty sky: aim at them half the time.
Vec3 aim(World& w, std::mt19937& rng) {
    std::vector<Vec3> targets;
    w.engine().forEachObject([&](Object& o) {
        if (o.isActiveInTree() && o.componentOfType("Collider")) targets.push_back(o.worldPosition());
    });
    if (targets.empty() || rng() % 2) return randomPoint(rng);
    return targets[rng() % targets.size()];
}

void storm(World& w, std::mt19937& rng, int events) {
    for (int i = 0; i < events; ++i) {
        switch (rng() % 10) {
            case 0: case 1: case 2: w.tapAt(aim(w, rng), 1 + static_cast<int>(rng() % 3)); break;
            case 3: case 4: {
                Vec3 a = aim(w, rng), b = aim(w, rng);
                w.touchDown(a, 1);
                w.frame();
                for (int k = 1; k <= 4; ++k) { w.touchMove(lerp(a, b, k / 4.f), 1); w.frame(); }
                w.touchUp(b, 1);
                w.frame();
                break;
            }
            case 5: {  // two fingers at once, lifted in the other order
                Vec3 a = aim(w, rng), b = aim(w, rng);
                w.touchDown(a, 1);
                w.touchDown(b, 2);
                w.frame();
                w.touchMove(b, 1);
                w.touchMove(a, 2);
                w.frame();
                w.touchUp(a, 2);
                w.frame();
                w.touchUp(b, 1);
                w.frame();
                break;
            }
            case 6: {  // rapid repeats on one spot, no frame in between
                Vec3 a = aim(w, rng);
                for (int k = 0; k < 3; ++k) { w.touchDown(a, 1); w.touchUp(a, 1); }
                w.frame();
                break;
            }
            case 7: InputDriver(w.engine(), World::kStep).click(aim(w, rng)); break;
            case 8: w.advance(0.2 + (rng() % 20) / 10.0); break;
            case 9: if (rng() % 8 == 0) w.pressBack(); break;
        }
    }
}
}  // namespace

class Monkey : public ::testing::TestWithParam<std::string> {};

TEST_P(Monkey, SurvivesEveryKindOfInput) {
    World w;
    ASSERT_TRUE(w.load(GetParam()));
    std::mt19937 rng(std::hash<std::string>{}(GetParam()));
    // A back key (or a win) may have led away from the scene; otherwise it must still be winnable.
    storm(w, rng, eventsPerScene());
    bool stillHere = w->sceneName() == GetParam() && !winRequested(w);
    if (stillHere && solvable(GetParam())) {
        w.clearEvents();
        EXPECT_TRUE(solveScene(w, GetParam())) << "the storm left " << GetParam() << " unwinnable";
    }
    w.advance(8);  // let pending wins, loads and routines run out
    std::string errors;
    for (auto& l : w.logs(LogLevel::Error)) errors += l + "\n";
    EXPECT_TRUE(errors.empty()) << errors;
}

// Every scene file, listed in the order or not.
std::vector<std::string> allScenes() {
    World w;
    return w->sceneNames();
}

TEST(MonkeyScenes, AreEveryFileUnderTheSceneFolder) {
    std::vector<std::string> files;
    for (auto& ent : std::filesystem::recursive_directory_iterator(contentSource() + "/scenes"))
        if (ent.path().extension() == ".json") files.push_back(ent.path().stem().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(allScenes(), files) << "the monkey visits every scene file once; no two files share a name";
}

INSTANTIATE_TEST_SUITE_P(AllScenes, Monkey, ::testing::ValuesIn(allScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace zb::test
