// Scene costs: loading each scene with its templates (cold and with warm caches), and one frame
// of a busy scene (engine step, tweens, particles and the draw list, without a GPU).
#include <benchmark/benchmark.h>

#include "app/cli/game_setup.h"
#include "platform/ui/draw_list_builder.h"
#include "shell/my_app_singleton.h"

namespace {

zb::cli::Game game() {
    zb::cli::Options o;
    o.seed = 1;
    return zb::cli::makeGame(o, "");
}

void BM_LoadScene(benchmark::State& state, std::string scene, bool warm) {
    auto g = game();
    if (warm) g.engine->loadSceneNow(scene);
    for (auto _ : state) {
        if (!warm) g.engine->resources().clearCache();
        if (!g.engine->loadSceneNow(scene)) state.SkipWithError("scene failed to load");
    }
}

void BM_BusiestFrame(benchmark::State& state, std::string scene) {
    auto g = game();
    if (!g.engine->loadSceneNow(scene)) {
        state.SkipWithError("scene failed to load");
        return;
    }
    for (int i = 0; i < 30; ++i) g.engine->frame(1.0 / 60);
    // Keep the win celebration's dance and particles on screen: the busiest the scene gets.
    size_t items = 0;
    for (auto _ : state) {
        g.engine->frame(1.0 / 60);
        auto list = zb::buildDrawList(*g.engine);
        items = list.items.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["draw_items"] = static_cast<double>(items);
}

// One frame in the middle of the win: the dancing mascots, the fireworks and the confetti on
// top of the scene. Time barely moves, so the celebration stays on screen for every iteration.
void BM_CelebrationFrame(benchmark::State& state, std::string scene) {
    auto g = game();
    if (!g.engine->loadSceneNow(scene)) {
        state.SkipWithError("scene failed to load");
        return;
    }
    g.engine->frame(1.0 / 60);
    if (auto* app = MyAppSingleton::Instance()) app->WinDance();
    for (int i = 0; i < 60 * 3; ++i) g.engine->frame(1.0 / 60);  // past the fireworks at 2.8 s
    size_t items = 0;
    for (auto _ : state) {
        g.engine->frame(1e-5);
        auto list = zb::buildDrawList(*g.engine);
        items = list.items.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["draw_items"] = static_cast<double>(items);
}

int registerAll() {
    auto g = game();
    for (auto& s : g.engine->sceneOrder()) {
        benchmark::RegisterBenchmark(("BM_LoadScene/cold/" + s).c_str(), BM_LoadScene, s, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_LoadScene/warm/" + s).c_str(), BM_LoadScene, s, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Frame/" + s).c_str(), BM_BusiestFrame, s)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_CelebrationFrame/" + s).c_str(), BM_CelebrationFrame, s)
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}
const int registered = registerAll();

}  // namespace

BENCHMARK_MAIN();
