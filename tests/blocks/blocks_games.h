// How the blocks pack's tests play and read the scenes: the next right drop of a generic drag
// game, the time of the last correct drop, and the plays on one source.
#pragma once
#include <string>
#include <utility>

#include "framework/custom_drag.h"
#include "framework/surface_generic.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/collider.h"
#include "tests/support/solver_kit.h"
#include "tests/support/trace_queries.h"
#include "tests/support/world.h"

namespace blocks {

using zb::test::appLines;
using zb::test::callTimes;
using zb::test::chimes;
using zb::test::labelText;
using zb::test::oneShotsOn;
using zb::test::playsOn;
using zb::test::praises;

// A free drag item and an open surface with its id, as paths; empty strings when none is left.
inline std::pair<std::string, std::string> nextDrop(zb::test::World& w) {
    std::pair<std::string, std::string> out;
    w.engine().forEachObject([&](zb::Object& o) {
        if (!out.first.empty() || !o.isActiveInTree()) return;
        auto* d = o.get<Custom_Drag>();
        if (!d || !d->enabled()) return;
        w.engine().forEachObject([&](zb::Object& s) {
            if (!out.first.empty() || !s.isActiveInTree() || &s == &o) return;
            auto* sg = s.get<Surface_Generic>();
            auto* col = s.get<zb::Collider>();
            if (sg && sg->id == d->id && col && col->enabled()) out = {o.path(), s.path()};
        });
    });
    return out;
}

// Drags the next item onto its surface through real input; false when no drop is left.
inline bool dropNext(zb::test::World& w) {
    auto [item, surface] = nextDrop(w);
    if (item.empty()) return false;
    w.drag(item, surface);
    return true;
}

// Engine time of the latest correct drop the manager heard.
inline double lastCorrectMatch(const zb::test::World& w) {
    auto t = callTimes(w, "CorrectMatch");
    return t.empty() ? -1 : t.back();
}

// Lets time pass until the app object's voice is silent, so its next line can be heard.
inline void waitForQuietVoice(zb::test::World& w) {
    auto* voice = w.get("AppObject/Voice").get<zb::AudioSource>();
    for (int i = 0; i < 600 && voice->isPlaying(); ++i) w.frame();
}

// Times of the app object's praise lines.
inline std::vector<double> praiseTimes(const zb::test::World& w) {
    std::vector<double> out;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("source") == "AppObject/Voice" && e.str("clip").rfind("Lines/Congrats/", 0) == 0)
            out.push_back(e.t);
    return out;
}

}  // namespace blocks
