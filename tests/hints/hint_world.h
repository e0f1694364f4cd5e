// What the hint tests share: where the glow is in the scene tree, a trace without the glow's
// own events, and the game's state (every field of the manager, the app object's counters) to
// compare a play with hints on and one with hints off.
#pragma once
#include <string>
#include <vector>

#include "framework/hint.h"
#include "tests/support/world.h"

namespace hinttest {

// The glow object in the scene tree ("UI Root/Hint glow"), or null.
zb::Object* glow(zb::test::World& w);
// The object the glow is drawn under (the hint's target), or null when no glow shows.
zb::Object* glowTarget(zb::test::World& w);
// Whether the glow stands centred on `target`'s drawing (within a unit).
bool glowsOn(zb::test::World& w, const zb::Object& target);

// Every traced event, one line each, without those of the glow itself.
std::vector<std::string> traceWithoutGlow(const zb::test::World& w);
// The scalar fields of every component on the object tagged "GameController", and the app
// object's wrong-answer count, one line each.
std::vector<std::string> gameState(zb::test::World& w);

// Switches hints off the way the settings do, through the preference.
void switchHintsOff(zb::test::World& w);

}  // namespace hinttest
