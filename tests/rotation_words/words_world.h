// What the letter/number book, toy word and fire engine tests take from the test kit: named
// calls, one-shots on a source, the chime, lines by folder, switches and spawns of templates.
#pragma once
#include <string>

#include "tests/support/kit.h"

namespace words {

using namespace zb::test;  // the test kit
inline int linesFrom(const zb::test::World& w, const std::string& folder) { return zb::test::appLines(w, folder); }

}  // namespace words
