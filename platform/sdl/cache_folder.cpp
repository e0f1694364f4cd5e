// The cache folder (see cache_folder.h).
#include "platform/sdl/cache_folder.h"

#include <cstdlib>

#include "platform/core/data_folder.h"

namespace zb {

std::string cacheFolder(Log* log) {
#if defined(__linux__) && !defined(__ANDROID__)
    std::string base;
    // Only an absolute path counts, as the desktop's base-directory rules say.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') base = xdg;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/') base = std::string(home) + "/.cache";
    if (base.empty()) return {};
    // The same organisation and app folders as the preference folder.
    std::string folder = base + "/Zibbleton/Zibbleton";
    if (!createFolders(folder)) {
        if (log) log->error("cannot create the cache folder '" + folder + "'; downloads are kept in the data folder");
        return {};
    }
    return folder + "/";
#else
    (void)log;
    return {};
#endif
}

}  // namespace zb
