// What the dinosaur tests take from the test kit: the engine times of the chimes (one a correct
// answer) and of the app object's lines, and the manager of a loaded scene.
#pragma once
#include "tests/support/kit.h"

namespace dino {

using namespace zb::test;  // the test kit

}  // namespace dino
