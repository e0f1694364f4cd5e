// The folder the game keeps downloaded files in that it can fetch again (a cache): on Linux the
// desktop's cache folder ($XDG_CACHE_HOME/zibbleton, or ~/.cache/zibbleton).
#pragma once
#include <string>

#include "platform/core/log.h"

namespace zb {

// The per-user cache folder, ending in a separator; empty where this system has none of its own
// (the data folder serves then). The folder itself is made by the first file cached in it. The
// files of the cache folder earlier versions used ($XDG_CACHE_HOME/Zibbleton/Zibbleton) are
// moved into it the first time.
std::string cacheFolder(Log* log = nullptr);

}  // namespace zb
