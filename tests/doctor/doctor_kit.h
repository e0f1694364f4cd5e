// What the doctor pack's tests share: the manager of the loaded scene, a wait for the app's
// voice to fall silent, and its praise and try-again lines.
#pragma once
#include <stdexcept>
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

// Lets time pass until the app object's voice is silent, so its next line can be heard.
inline void waitForQuietVoice(World& w) {
    auto* voice = w.get("AppObject/Voice").get<zb::AudioSource>();
    for (int i = 0; i < 900 && voice->isPlaying(); ++i) w.frame();
}

inline int tryAgains(const World& w) { return zb::test::appLines(w, "Lines/TryAgain/"); }
inline int praises(const World& w) { return zb::test::praises(w); }

}  // namespace doctor
