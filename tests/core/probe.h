// Small components that record what happens to them, for the engine's contract tests.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace zb::test {

// One list for all probes in the process, so the order of calls between different objects can be
// checked. The CoreWorld constructor empties it; creating a second world in a test drops what the
// first one recorded.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public Component {
public:
    std::string label = "p";
    int steps = 0;
    // Calls this probe received, with their arguments and without the label. Count and Take are
    // recorded only here, not in the journal.
    std::vector<std::string> got;
    Weak<Object> other;
    Weak<AudioSource> voice;
    std::vector<std::string> words;
    Vec3 spot;
    bool destroyInStep = false;
    bool journalSteps = false;

    // Names under which scene data and calls reach the members. steps and got are left out: they
    // are results, read directly by a test.
    static void bind(Binder<Probe>& b) {
        b.field("label", &Probe::label)
            .field("other", &Probe::other)
            .field("voice", &Probe::voice)
            .field("words", &Probe::words)
            .field("spot", &Probe::spot)
            .field("destroyInStep", &Probe::destroyInStep)
            .field("journalSteps", &Probe::journalSteps);
        b.op("Ping", &Probe::Ping)
            .op("Say", &Probe::Say)
            .op("Count", &Probe::Count)
            .op("Take", &Probe::Take)
            .op("DestroyOther", &Probe::DestroyOther);
    }
    void created() override { journal().push_back(label + ".created"); }
    void started() override { journal().push_back(label + ".started"); }
    // Counts before destroying, so the step that destroys the other object is included. With other
    // pointing at the probe's own object, this tests destruction from inside its own step.
    void step(float) override {
        ++steps;
        if (journalSteps) journal().push_back(label + ".step");
        if (destroyInStep)
            if (auto* o = other.get()) o->destroy();
    }
    void destroyed() override { journal().push_back(label + ".destroyed"); }
    void Ping() {
        got.push_back("Ping");
        journal().push_back(label + ".Ping");
    }
    void Say(const std::string& s) {
        got.push_back("Say:" + s);
        journal().push_back(label + ".Say:" + s);
    }
    void Count(int n) { got.push_back("Count:" + std::to_string(n)); }
    // A null argument is recorded as "Take:null", so a call that arrives without an object still
    // shows.
    void Take(Object* o) { got.push_back("Take:" + (o ? o->name() : std::string("null"))); }
    void DestroyOther() {
        if (auto* o = other.get()) o->destroy();
    }
};

// A second handler of "Ping" on the same object.
class Echo : public Component {
public:
    int pings = 0;
    static void bind(Binder<Echo>& b) { b.op("Ping", &Echo::Ping); }
    void Ping() { ++pings; }
};

TypeRegistry& coreRegistry();

// An engine over a folder of scene and template files written by the test.
struct CoreWorld {
    std::string dir;
    Engine engine;
    // Filled in order by the trace sink, which holds a pointer to this world: the world must not
    // be copied or moved while its engine runs.
    std::vector<TraceEvent> events;
    explicit CoreWorld(const std::string& hint);
    void scene(const std::string& name, const std::string& json);
    void templ(const std::string& path, const std::string& json);
    void frame(double dt = 0.1) { engine.frame(dt); }
    void advance(double seconds, double dt = 0.1);
    bool loggedContaining(const std::string& text) const;
};

}  // namespace zb::test
