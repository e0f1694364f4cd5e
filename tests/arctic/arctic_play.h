// What the arctic pack's tests add to the test kit: real drags and taps that return the engine
// time of the release, and the kit's wait for a quiet voice under the name the pack uses.
#pragma once
#include <string>

#include "tests/support/kit.h"

namespace arctic {

using namespace zb::test;  // the test kit

inline void quiet(World& w) { zb::test::waitForQuietVoice(w); }

// A drag from one object onto another; the engine time once the item was let go.
inline double drop(World& w, const std::string& item, const std::string& onto) {
    w.drag(item, onto);
    return w->now();
}

inline double tap(World& w, const std::string& selector) {
    w.tap(selector);
    return w->now();
}

}  // namespace arctic
