/*
 * Builds the world a core test runs in: scene and template files go into a temporary folder, an
 * engine reads from it, and a trace sink keeps the events for later searching.
 */
#include "tests/core/probe.h"

#include "tests/support/files.h"

namespace zb::test {

// Built on the first call and shared by every world; never deleted, so the reference stays valid
// until the process ends.
TypeRegistry& coreRegistry() {
    static TypeRegistry* r = [] {
        auto* reg = new TypeRegistry();
        reg->add<AudioSource>("AudioSource");
        reg->add<Probe>("Probe");
        reg->add<Echo>("Echo");
        return reg;
    }();
    return *r;
}

CoreWorld::CoreWorld(const std::string& hint) : dir(tempDir(hint)), engine(coreRegistry(), 7) {
    engine.addTraceSink([this](const TraceEvent& e) { events.push_back(e); });
    engine.setSceneFolder(dir + "/scenes");
    engine.resources().setRoots({dir + "/assets"});
    engine.resources().setTemplateRoots({dir + "/templates"});
    journal().clear();
}

void CoreWorld::scene(const std::string& name, const std::string& json) {
    writeFile(dir + "/scenes/" + name + ".json", json);
}
void CoreWorld::templ(const std::string& path, const std::string& json) {
    writeFile(dir + "/templates/" + path + ".json", json);
}

// The 1e-9 absorbs rounding: ten steps of 0.1 sum to just under 1.0, which would otherwise cost an
// eleventh frame.
void CoreWorld::advance(double seconds, double dt) {
    double until = engine.now() + seconds;
    while (engine.now() + 1e-9 < until) engine.frame(dt);
}

bool CoreWorld::loggedContaining(const std::string& text) const {
    for (auto& e : events)
        if (e.ev == "log" && e.str("text").find(text) != std::string::npos) return true;
    return false;
}

}  // namespace zb::test
