// Helpers of the fairground tests: one right answer in a loaded scene by real input, the
// drops and taps the games are made of, and what the trace says about wins and lines.
#pragma once
#include <string>
#include <vector>

#include "tests/support/trace_queries.h"
#include "tests/support/world.h"

namespace fair {

// Gives one right answer in the loaded scene (the last step of it, a release or a tap, is the
// last input of the call); false when the scene has none left or is not known.
bool answerOnce(zb::test::World& w, const std::string& scene);
// Drags an object to a world point / onto another object, by real input.
void dragTo(zb::test::World& w, zb::Object& item, const zb::Vec3& to);
void dragOnto(zb::test::World& w, zb::Object& item, zb::Object& onto);
void tapObject(zb::test::World& w, zb::Object& o);

// Engine times of the win requests (WinDance or WinDanceWren).
std::vector<double> winTimes(const zb::test::World& w);
// Engine times of the praise lines and the try-again lines on the app object's voice.
std::vector<double> lineTimes(const zb::test::World& w, const std::string& folder);
// Spawns of a template: where each came, in order.
std::vector<zb::Vec3> spawnsOf(const zb::test::World& w, const std::string& templatePath);

}  // namespace fair
