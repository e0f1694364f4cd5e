// What the hint tests share: where the glow is in the scene tree, a trace without the glow's
// own events, and the game's state (every field of the manager, the app object's counters) to
// compare a play with hints on and one with hints off, and that comparison.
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

// What one play of two wrong tries and the right move shows of the hint, and what the game did.
struct HintPlay {
    bool glowAfterOne = true;    // a glow after the first wrong try
    bool glowAfterTwo = false;   // after the second in a row
    bool glowsOnTarget = false;  // the glow stands on the hint's target
    bool glowAfterRight = true;  // after the right move
    std::vector<std::string> trace, state;
};

// Ends a play just after its right move: whether a glow is left, then, a second on, the trace
// without the glow and the game's state.
void finishPlay(zb::test::World& w, HintPlay& p);

// The same play with hints on and off: on, no glow after one wrong try, one on its target after
// two, none after the right move; off, none at all; and the game did the same in both.
void expectHintOnlyGlows(const HintPlay& on, const HintPlay& off);

}  // namespace hinttest
