// What the tap-game tests read from the trace: named calls, the lines played on a source, the
// app object's praise and try-again lines, and a wait for the app's voice to fall silent.
#pragma once
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "tests/support/trace_queries.h"
#include "tests/support/world.h"

namespace tapgames {

using zb::test::Play;
using zb::test::appLines;
using zb::test::callTimes;
using zb::test::chimes;
using zb::test::playsOn;


// Lets time pass until the app object's voice is silent, so the next praise or try-again
// line can be heard (a busy voice swallows them).
inline void waitForQuietVoice(zb::test::World& w) {
    auto* voice = w.get("AppObject/Voice").get<zb::AudioSource>();
    for (int i = 0; i < 600 && voice->isPlaying(); ++i) w.frame();
}

}  // namespace tapgames
