// What the doctor pack's tests take from the test kit: the manager of the loaded scene, a wait
// for the app's voice to fall silent, and its praise and try-again lines.
#pragma once
#include "tests/support/kit.h"

namespace doctor {

using namespace zb::test;  // the test kit

}  // namespace doctor
