// What the rescue pack's tests share: loading a real scene with its level flag switched off,
// one correct drop by real input, and the trace questions they ask.
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/custom_drag.h"
#include "framework/surface_generic.h"
#include "platform/core/engine.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"
#include "platform/ui/collider.h"
#include "tests/support/files.h"
#include "tests/support/trace_queries.h"
#include "tests/support/world.h"

namespace rescue {

using zb::test::World;

inline std::string sceneText(const std::string& scene) {
    std::ifstream in(zb::test::contentSource() + "/scenes/rescue/" + scene + ".json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A world whose scene folder holds a copy of the real scene with one flag written over, as
// a scene saved with the other difficulty would be.
inline World::Options withFlag(const std::string& scene, const std::string& flag, bool on) {
    std::string text = sceneText(scene);
    const std::string from = "\"" + flag + "\": " + (on ? "false" : "true");
    const std::string to = "\"" + flag + "\": " + (on ? "true" : "false");
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << scene << " sets no " << flag;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    const std::string dir = zb::test::tempDir("rescue_" + scene);
    zb::test::writeFile(dir + "/" + scene + ".json", text);
    World::Options o;
    o.sceneFolder = dir;
    return o;
}

// The first drag item still free with an open surface of its id: (item, surface), or nulls.
inline std::pair<zb::Object*, zb::Object*> nextDrop(World& w) {
    zb::Object* item = nullptr;
    zb::Object* target = nullptr;
    w.engine().forEachObject([&](zb::Object& o) {
        if (item || !o.isActiveInTree()) return;
        auto* d = o.get<Custom_Drag>();
        if (!d || !d->enabled()) return;
        w.engine().forEachObject([&](zb::Object& s) {
            if (target || &s == &o || !s.isActiveInTree()) return;
            auto* sg = s.get<Surface_Generic>();
            auto* col = s.get<zb::Collider>();
            if (sg && sg->id == d->id && col && col->enabled()) target = &s;
        });
        if (target) item = &o;
    });
    return {item, target};
}

// The pack's scenes in the order the pack is played.
inline std::vector<std::string> packOrder() {
    std::ifstream in(zb::test::contentSource() + "/scenes/rescue/order.txt");
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') out.push_back(line);
    return out;
}

// One correct drop by a real drag; false when no item has an open surface left.
inline bool dropOne(World& w) {
    auto [item, target] = nextDrop(w);
    if (!item) return false;
    zb::InputDriver(w.engine(), World::kStep).drag(zb::tapPoint(*item), zb::tapPoint(*target));
    return true;
}

// Engine times at which the win dance began (the mascots arrive).
inline std::vector<double> danceTimes(const World& w) {
    std::vector<double> out;
    for (auto& e : w.events)
        if (e.ev == "spawn" && e.str("template") == "Prefabs/Bodo_dance") out.push_back(e.t);
    return out;
}

inline int fireworks(const World& w) { return w.count("spawn", "template", "Prefabs/Fireworks"); }

using zb::test::callTimes;
using zb::test::chimes;
using zb::test::oneShotsOn;
using zb::test::playsOn;
using zb::test::praises;

constexpr const char* kNarration = "UI Root/GameController/Narration";
constexpr const char* kSoundFx = "UI Root/GameController/SoundFx";

}  // namespace rescue
