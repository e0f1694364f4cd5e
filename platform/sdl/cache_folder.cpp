// The cache folder (see cache_folder.h).
#include "platform/sdl/cache_folder.h"

#include "platform/core/data_folder.h"
#include "platform/sdl/preference_folder.h"

namespace zb {

// Joins the desktop's cache base with the game's folder name, after handing the older nested
// folder to moveIntoFolder; without a base the result is empty.
std::string cacheFolder(Log* log) {
#if defined(__linux__) && !defined(__ANDROID__)
    std::string base = desktopBaseFolder("XDG_CACHE_HOME", "/.cache");
    if (base.empty()) return {};
    std::string folder = base + "/zibbleton";
    moveIntoFolder(base + "/Zibbleton/Zibbleton", folder, log);
    return folder + "/";
#else
    (void)log;
    return {};
#endif
}

}  // namespace zb
