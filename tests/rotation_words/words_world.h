// What the letter/number book, toy word and fire engine tests read from the trace: named calls,
// one-shots on a source, the chime, praise lines, and when an object was switched on or off.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tests/support/world.h"

namespace words {

// Engine times of the traced named calls of one operation.
inline std::vector<double> callTimes(const zb::test::World& w, const std::string& op) {
    std::vector<double> out;
    for (auto& e : w.events)
        if (e.ev == "call" && e.str("op") == op) out.push_back(e.t);
    return out;
}

// The one-shot clips played on a source (object path), in order.
inline std::vector<std::string> oneShotsOn(const zb::test::World& w, const std::string& source) {
    std::vector<std::string> out;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("source") == source) {
            auto* os = e.field("oneshot");
            if (os && os->boolean) out.push_back(e.str("clip"));
        }
    return out;
}

inline int chimes(const zb::test::World& w) {
    int n = 0;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("clip") == "SoundFx/magic-chime-01") ++n;
    return n;
}

// Lines started on the app object's voice from one folder ("Lines/Congrats/", "Lines/TryAgain/").
inline int linesFrom(const zb::test::World& w, const std::string& folder) {
    int n = 0;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("source") == "AppObject/Voice" && e.str("clip").rfind(folder, 0) == 0) ++n;
    return n;
}

// Each switch of an object's active flag: (engine time, on).
inline std::vector<std::pair<double, bool>> switches(const zb::test::World& w, const std::string& path) {
    std::vector<std::pair<double, bool>> out;
    for (auto& e : w.events)
        if (e.ev == "active" && e.str("object") == path) {
            auto* v = e.field("value");
            out.emplace_back(e.t, v && v->boolean);
        }
    return out;
}

inline int spawned(const zb::test::World& w, const std::string& templatePath) {
    int n = 0;
    for (auto& e : w.events)
        if (e.ev == "spawn" && e.str("template") == templatePath) ++n;
    return n;
}

}  // namespace words
