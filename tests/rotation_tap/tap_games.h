// What the tap-game tests take from the test kit: named calls, the lines played on a source, the
// app object's praise and try-again lines, and a wait for the app's voice to fall silent.
#pragma once
#include "tests/support/kit.h"

namespace tapgames {

using namespace zb::test;  // the test kit

}  // namespace tapgames
