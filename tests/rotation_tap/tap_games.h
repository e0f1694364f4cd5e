// What the tap-game tests read from the trace: named calls, the lines played on a source, the
// app object's praise and try-again lines, and a wait for the app's voice to fall silent.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "tests/support/world.h"

namespace tapgames {

struct Play {
    double t;
    std::string clip;
};

// Engine times of the traced named calls of one operation.
inline std::vector<double> callTimes(const zb::test::World& w, const std::string& op) {
    std::vector<double> out;
    for (auto& e : w.events)
        if (e.ev == "call" && e.str("op") == op) out.push_back(e.t);
    return out;
}

// Clips started on a source (one-shots or its own clip), with their times, in order.
inline std::vector<Play> playsOn(const zb::test::World& w, const std::string& source, bool oneShots) {
    std::vector<Play> out;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("source") == source) {
            auto* os = e.field("oneshot");
            if ((os && os->boolean) == oneShots) out.push_back({e.t, e.str("clip")});
        }
    return out;
}

// Lines under a folder started on the app object's voice (praise "Lines/Congrats/", try-again
// "Lines/TryAgain/").
inline int appLines(const zb::test::World& w, const std::string& folder) {
    int n = 0;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("source") == "AppObject/Voice" && e.str("clip").rfind(folder, 0) == 0) ++n;
    return n;
}

inline int chimes(const zb::test::World& w) {
    int n = 0;
    for (auto& e : w.events)
        if (e.ev == "play" && e.str("clip") == "SoundFx/magic-chime-01") ++n;
    return n;
}

// Lets time pass until the app object's voice is silent, so the next praise or try-again
// line can be heard (a busy voice swallows them).
inline void waitForQuietVoice(zb::test::World& w) {
    auto* voice = w.get("AppObject/Voice").get<zb::AudioSource>();
    for (int i = 0; i < 600 && voice->isPlaying(); ++i) w.frame();
}

}  // namespace tapgames
