// The monkey: every scene gets random taps, drags, several fingers at once, rapid repeats and
// back keys from a seed, every one of them on the scene under test (when the storm leads away,
// by the back key, a button or a win, the scene is loaded again). Then the scene's solver must
// still win it. Nothing may crash, trip a sanitizer or log an error.
#include <gtest/gtest.h>

#include <cstdio>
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

// The run's seed: MONKEY_SEED (a whole number), 0 by default, so every run of the suite plays the
// same storms and a soak with a new seed plays new ones. Each scene's storm comes from the seed
// and the scene's name.
unsigned long long runSeed() {
    const char* s = std::getenv("MONKEY_SEED");
    return s && *s ? std::strtoull(s, nullptr, 10) : 0;
}

std::mt19937 sceneRng(const std::string& scene, unsigned long long seed) {
    if (seed == 0) return std::mt19937(std::hash<std::string>{}(scene));  // the suite's storms, as they always were
    std::seed_seq seq{static_cast<unsigned>(std::hash<std::string>{}(scene)), static_cast<unsigned>(seed),
                      static_cast<unsigned>(seed >> 32)};
    return std::mt19937(seq);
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

// Error lines logged so far, kept before the recorded events are cleared.
void keepErrors(World& w, std::string& errors) {
    for (auto& l : w.logs(LogLevel::Error)) errors += l + "\n";
}

// Loads the scene under test again when the storm has led away from it (or ended the game: its
// hand-over would lead away). Returns whether it did.
bool backToScene(World& w, const std::string& scene, std::string& errors) {
    if (w->sceneChangeRequested()) w.frame();  // a change the last action asked for happens first
    if (w->sceneName() == scene && !gameEnded(w)) return false;
    keepErrors(w, errors);
    w.clearEvents();
    EXPECT_TRUE(w.load(scene));
    return true;
}

struct StormFigures {
    int actions = 0;  // actions made
    int landed = 0;   // actions made on the scene under test
    int returns = 0;  // times the scene was loaded again
};

void storm(World& w, const std::string& scene, std::mt19937& rng, int events, StormFigures& f, std::string& errors) {
    for (int i = 0; i < events; ++i) {
        f.returns += backToScene(w, scene, errors);
        ++f.actions;
        f.landed += w->sceneName() == scene;
        switch (rng() % 10) {
            case 0:
            case 1:
            case 2: w.tapAt(aim(w, rng), 1 + static_cast<int>(rng() % 3)); break;
            case 3:
            case 4: {
                Vec3 a = aim(w, rng), b = aim(w, rng);
                w.touchDown(a, 1);
                w.frame();
                for (int k = 1; k <= 4; ++k) {
                    w.touchMove(lerp(a, b, k / 4.f), 1);
                    w.frame();
                }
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
                for (int k = 0; k < 3; ++k) {
                    w.touchDown(a, 1);
                    w.touchUp(a, 1);
                }
                w.frame();
                break;
            }
            case 7: InputDriver(w.engine(), World::kStep).click(aim(w, rng)); break;
            case 8: w.advance(0.2 + (rng() % 20) / 10.0); break;
            case 9:
                if (rng() % 8 == 0) w.pressBack();
                break;
        }
    }
}
}  // namespace

class Monkey : public ::testing::TestWithParam<std::string> {};

// MONKEY_REPORT names a file that gets one line per scene: scene, actions, actions on the
// scene, returns to it, whether its solver won it after the storm (yes, no, "-" = no solver) and
// the seed.
void report(const std::string& scene, const StormFigures& f, const char* won, unsigned long long seed) {
    const char* file = std::getenv("MONKEY_REPORT");
    if (!file || !*file) return;
    if (FILE* out = std::fopen(file, "a")) {
        std::fprintf(out, "%s\t%d\t%d\t%d\t%s\t%llu\n", scene.c_str(), f.actions, f.landed, f.returns, won, seed);
        std::fclose(out);
    }
}

TEST_P(Monkey, SurvivesEveryKindOfInputAndIsStillWinnable) {
    const std::string scene = GetParam();
    World w;
    ASSERT_TRUE(w.load(scene));
    const unsigned long long seed = runSeed();
    std::printf("monkey: %s with seed %llu (MONKEY_SEED=%llu plays it again)\n", scene.c_str(), seed, seed);
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 rng = sceneRng(scene, seed);
    std::string errors;
    StormFigures figures;
    storm(w, scene, rng, eventsPerScene(), figures, errors);
    const char* won = "-";
    if (solvable(scene)) {
        // What the storm left (or the scene afresh, when its last action led away) must be won.
        backToScene(w, scene, errors);
        keepErrors(w, errors);
        w.clearEvents();
        bool solved = solveScene(w, scene);
        EXPECT_TRUE(solved) << "the storm left " << scene << " unwinnable";
        won = solved ? "yes" : "no";
    }
    w.advance(8);  // let pending wins, loads and routines run out
    keepErrors(w, errors);
    EXPECT_TRUE(errors.empty()) << errors;
    report(scene, figures, won, seed);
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

INSTANTIATE_TEST_SUITE_P(AllScenes, Monkey, ::testing::ValuesIn(allScenes()), [](const auto& info) { return info.param; });

}  // namespace zb::test
