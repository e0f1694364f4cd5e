// What the blocks pack's tests add to the test kit: the next right drop as paths and the time of
// the last correct drop.
#pragma once
#include <string>
#include <utility>

#include "framework/custom_drag.h"
#include "tests/support/kit.h"

namespace blocks {

using namespace zb::test;  // the test kit

// A free drag item and an open surface with its id, as paths; empty strings when none is left.
inline std::pair<std::string, std::string> nextDrop(zb::test::World& w) {
    auto [item, surface] = zb::test::nextDrop(w);
    if (!item) return {};
    return {item->path(), surface->path()};
}

// Engine time of the latest correct drop the manager heard.
inline double lastCorrectMatch(const zb::test::World& w) {
    auto t = callTimes(w, "CorrectMatch");
    return t.empty() ? -1 : t.back();
}

}  // namespace blocks
