// What the doctor pack's tests share: the manager of the loaded scene, the times of the end
// calls, and the drags and taps a child makes on the pack's scenes.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "tests/support/trace_queries.h"
#include "tests/support/world.h"

namespace doctor {

using zb::test::World;

template <class M>
M& manager(World& w) {
    M* m = w.get("GameController").get<M>();
    if (!m) throw std::runtime_error("the scene's GameController has no such manager");
    return *m;
}

// The traced named calls of the game's end: the dances and the completion without one.
inline std::vector<double> ends(const World& w, const std::string& op) { return zb::test::callTimes(w, op); }

// Lets time pass until the app object's voice is silent, so its next line can be heard.
inline void waitForQuietVoice(World& w) {
    auto* voice = w.get("AppObject/Voice").get<zb::AudioSource>();
    for (int i = 0; i < 900 && voice->isPlaying(); ++i) w.frame();
}

inline int tryAgains(const World& w) { return zb::test::appLines(w, "Lines/TryAgain/"); }
inline int praises(const World& w) { return zb::test::praises(w); }

}  // namespace doctor
