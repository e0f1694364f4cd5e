// The scene order as the game sees it: the order files with the rotation's games put in place of
// the "@rotation" line, so the sixteen names are written once (MyAppSingleton::rotationScenes).
#pragma once

namespace zb {
class Engine;
}

// Replaces the "@rotation" entry of the engine's scene order with the rotation's scenes; an order
// without that entry is left as it is.
void placeRotationInOrder(zb::Engine& e);
