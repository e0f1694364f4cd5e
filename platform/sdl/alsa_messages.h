// The ALSA library prints its own errors to stderr as SDL looks for a sound device: on a machine
// without a sound card, eight lines at every start. They go to the engine's log instead, as
// information (the sound output reports whether a device was found).
#pragma once

#include "platform/core/log.h"

namespace zb::sdl {

// Sends the ALSA library's messages to `log` from now on, when that library is on this system
// (it is loaded the way SDL loads it, so both share it); nothing otherwise. Called before the
// audio system starts.
void routeAlsaMessagesToLog(Log* log);

}  // namespace zb::sdl
