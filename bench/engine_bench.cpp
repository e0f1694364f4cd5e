// The engine's own costs: delayed calls, named messages, routine resumption.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace {

// A component that does next to nothing, so the timings show mostly the engine's own work. Its
// count gives the calls a visible effect.
class Ticker : public zb::Component {
public:
    int n = 0;
    // callLater and deliver find the methods by these names, so they must match the strings used
    // in the benchmarks.
    static void bind(zb::Binder<Ticker>& b) { b.op("Tick", &Ticker::Tick).op("Say", &Ticker::Say); }
    void Tick() { ++n; }
    void Say(const std::string& s) { n += static_cast<int>(s.size()); }
    zb::Routine waitFrames(int frames) {
        for (int i = 0; i < frames; ++i) co_await zb::waitFrame();
    }
};

// Built on first use and kept for the whole process, so it outlives the engines made from it.
const zb::TypeRegistry& registry() {
    static zb::TypeRegistry* r = [] {
        auto* reg = new zb::TypeRegistry();
        reg->add<Ticker>("Ticker");
        return reg;
    }();
    return *r;
}

void BM_DelayedCalls(benchmark::State& state) {
    const int calls = static_cast<int>(state.range(0));
    for (auto _ : state) {
        zb::Engine e(registry(), 1);
        auto* t = e.createObject("T")->add<Ticker>();
        // Delays cycle from 0 to 0.49 s, and the 40 frames below cover about 0.67 s, so the calls
        // fall due within the iteration that made them.
        for (int i = 0; i < calls; ++i) t->callLater("Tick", 0.01f * (i % 50));
        for (int f = 0; f < 40; ++f) e.frame(1.0 / 60);
        benchmark::DoNotOptimize(t->n);
    }
    state.SetItemsProcessed(state.iterations() * calls);
}
BENCHMARK(BM_DelayedCalls)->Arg(100)->Arg(1000);

// The engine and its object are built outside the loop, leaving the delivery and the making of its
// argument to be timed.
void BM_NamedMessage(benchmark::State& state) {
    zb::Engine e(registry(), 1);
    zb::Object* o = e.createObject("GameController");
    o->add<Ticker>();
    o->add<Ticker>();
    for (auto _ : state) o->deliver("Say", zb::Arg(std::string("CorrectMatch")));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NamedMessage);

void BM_RoutineResumption(benchmark::State& state) {
    const int routines = static_cast<int>(state.range(0));
    zb::Engine e(registry(), 1);
    auto* t = e.createObject("T")->add<Ticker>();
    for (auto _ : state) {
        // Starting the routines is kept out of the timing; only the two frames that follow are
        // measured.
        state.PauseTiming();
        for (int i = 0; i < routines; ++i) t->startRoutine(t->waitFrames(1));
        state.ResumeTiming();
        e.frame(1.0 / 60);
        e.frame(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * routines);
}
BENCHMARK(BM_RoutineResumption)->Arg(100)->Arg(1000);

}  // namespace
