// The folder the game keeps its preferences and data in, from SDL_GetPrefPath.
#pragma once
#include <string>

#include "platform/core/log.h"

namespace zb {

// The per-user folder (made when missing), ending in a separator; empty (and logged) when the
// system has none.
std::string preferenceFolder(Log* log = nullptr);

}  // namespace zb
