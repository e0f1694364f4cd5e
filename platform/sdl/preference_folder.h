// The folder the game keeps its preferences and data in: on Linux the desktop's configuration
// folder ($XDG_CONFIG_HOME/zibbleton, or ~/.config/zibbleton), elsewhere SDL_GetPrefPath's.
#pragma once
#include <string>

#include "platform/core/log.h"

namespace zb {

// The per-user folder (made when missing), ending in a separator; empty (and logged) when the
// system has none. On Linux the files of the folder earlier versions used
// ($XDG_DATA_HOME/Zibbleton/Zibbleton) are moved into it the first time.
std::string preferenceFolder(Log* log = nullptr);

// The desktop's base folder named by `variable` (an absolute path only, as the base-directory
// rules say), or $HOME followed by `fallback`; empty when neither is there.
std::string desktopBaseFolder(const char* variable, const char* fallback);

}  // namespace zb
