// What the rescue pack's tests take from the test kit, under the pack's names: its scenes
// loaded with a level flag switched off, one correct drop by real input, and the trace
// questions they ask.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/custom_drag.h"
#include "framework/surface_generic.h"
#include "platform/headless/input_driver.h"
#include "platform/headless/selector.h"
#include "platform/ui/collider.h"
#include "tests/support/kit.h"

namespace rescue {

using namespace zb::test;  // the test kit

inline std::string sceneText(const std::string& scene) { return zb::test::sceneText("rescue/" + scene); }

// A world whose scene folder holds a copy of the real scene with one flag written over.
inline World::Options withFlag(const std::string& scene, const std::string& flag, bool on) {
    return zb::test::withFlag("rescue", scene, flag, on);
}

inline std::vector<std::string> packOrder() { return zb::test::packOrder("rescue"); }

// One correct drop by a real drag; false when no item has an open surface left.
inline bool dropOne(World& w) { return zb::test::dropNext(w); }

constexpr const char* kNarration = "UI Root/GameController/Narration";
constexpr const char* kSoundFx = "UI Root/GameController/SoundFx";

}  // namespace rescue
