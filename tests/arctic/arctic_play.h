// What the arctic pack's tests share: the scene's manager, real drags and taps that return the
// engine time of the release, and a wait for the app object's voice to fall silent (a busy voice
// swallows praise and try-again lines).
#pragma once
#include <string>

#include "platform/audio/audio_source.h"
#include "tests/support/trace_queries.h"
#include "tests/support/world.h"

namespace arctic {

using zb::test::World;

template <class M>
M& manager(World& w) {
    return *w.get("GameController").get<M>();
}

inline void quiet(World& w) {
    auto* voice = w.get("AppObject/Voice").get<zb::AudioSource>();
    for (int i = 0; i < 600 && voice->isPlaying(); ++i) w.frame();
}

// A drag from one object onto another; the engine time once the item was let go.
inline double drop(World& w, const std::string& item, const std::string& onto) {
    w.drag(item, onto);
    return w->now();
}

inline double tap(World& w, const std::string& selector) {
    w.tap(selector);
    return w->now();
}

// Times of the "Lines/Congrats/" lines started on the app object's voice.
inline std::vector<double> praiseTimes(const World& w) {
    std::vector<double> out;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("source") == "AppObject/Voice" && e.str("clip").rfind("Lines/Congrats/", 0) == 0)
            out.push_back(e.t);
    return out;
}

inline std::vector<double> chimeTimes(const World& w) {
    std::vector<double> out;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("clip") == "SoundFx/magic-chime-01") out.push_back(e.t);
    return out;
}

}  // namespace arctic
