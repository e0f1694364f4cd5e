// What the counting tests share: a scene opened on either level, the number its sign asks for,
// one child's action (the next item tapped or dragged onto its target), and the clips a source
// was given to play.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tests/support/world.h"

namespace counting {

using zb::test::World;

// Opens a scene (found by name in its pack folder) with the seed; `levelNormal` false turns the
// scene's level flag off in a copy of the file.
std::unique_ptr<World> open(const std::string& scene, bool levelNormal, std::uint64_t seed);

// The first whole number written on a label (-1 when it holds none).
int numberOn(World& w, const std::string& labelPath);

// How the child adds one item: taps the next live item carrying `itemType` (its collider and
// button on), or drags it onto the object at `onto` when that is set. False when none is left.
struct Action {
    std::string itemType;
    std::string onto;   // "" = a tap
    std::string under;  // only items below this object path ("" = anywhere)
};
bool act(World& w, const Action& a);
// The item act() takes next (null when none is left).
zb::Object* nextItem(World& w, const Action& a);
// How many items the child could still add.
int itemsLeft(World& w, const Action& a);

// The clips started on a source as its own clip (not one-shots), in order.
std::vector<std::string> ownClips(const World& w, const std::string& source);
// Every clip started on a source, one-shots included, with its time.
std::vector<std::pair<double, std::string>> clipsOn(const World& w, const std::string& source);

}  // namespace counting
