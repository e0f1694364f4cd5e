// The folder the game keeps downloaded files in that it can fetch again (a cache): on Linux the
// desktop's cache folder ($XDG_CACHE_HOME, or ~/.cache), per app.
#pragma once
#include <string>

#include "platform/core/log.h"

namespace zb {

// The per-user cache folder (made when missing), ending in a separator; empty where this
// system has none of its own (the data folder serves then) or it cannot be made (logged).
std::string cacheFolder(Log* log = nullptr);

}  // namespace zb
