// What the letter/number book, toy word and fire engine tests read from the trace: named calls,
// one-shots on a source, the chime, praise lines, and when an object was switched on or off.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tests/support/trace_queries.h"
#include "tests/support/world.h"

namespace words {

using zb::test::callTimes;
using zb::test::chimes;
using zb::test::oneShotsOn;
inline int linesFrom(const zb::test::World& w, const std::string& folder) { return zb::test::appLines(w, folder); }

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
