// A whole headless cycle of the sixteen rotation games, driven by the solving helpers: how many
// engine seconds the game simulates per wall-clock second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "tests/support/solvers.h"

namespace {

// Each iteration builds a new World, enters the first game from the menu and solves sixteen in a
// row. Building the World is part of the measured time.
void BM_WholeCycle(benchmark::State& state) {
    double engineSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        zb::test::World w;
        w.load("MainMenu");
        w.advance(0.5);
        w.tap("button:LoadNextGame");
        for (int game = 0; game < 16; ++game) {
            w.advance(0.5);
            std::string scene = w->sceneName();
            w.clearEvents();
            if (!zb::test::solveScene(w, scene)) {
                state.SkipWithError(("could not win " + scene).c_str());
                return;
            }
            // Solving may already have logged scene events, so the wait is for one more than now,
            // for at most 900 frames.
            size_t before = w.eventsOf("scene").size();
            for (int f = 0; f < 60 * 15 && w.eventsOf("scene").size() == before; ++f) w.frame();
        }
        engineSeconds += w->now();
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Totals are divided, not the ratios of single iterations averaged: 300 engine seconds in 2
    // wall seconds give 150.
    state.counters["engine_s_per_wall_s"] = engineSeconds / wallSeconds;
    state.counters["engine_s"] = engineSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeCycle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
