// The preference folder (see preference_folder.h).
#include "platform/sdl/preference_folder.h"

#include <cstdlib>

#include <SDL.h>

#include "platform/core/data_folder.h"
#include "platform/sdl/sdl_log.h"

namespace zb {

// Finds the per-user folder and returns it as a string, empty after logging when there is none. On
// desktop Linux the path is built from environment variables, where a relative value is treated
// like an unset one; elsewhere SDL supplies it.
std::string desktopBaseFolder(const char* variable, const char* fallback) {
    if (const char* v = std::getenv(variable); v && v[0] == '/') return v;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return std::string(home) + fallback;
    return {};
}

std::string preferenceFolder(Log* log) {
#if defined(__linux__) && !defined(__ANDROID__)
    std::string base = desktopBaseFolder("XDG_CONFIG_HOME", "/.config");
    if (base.empty()) {
        sdl::logLine(log, LogLevel::Error, "no preference folder: neither XDG_CONFIG_HOME nor HOME is set");
        return {};
    }
    std::string folder = base + "/zibbleton";
    // With HOME=/home/u and neither XDG variable set, old is /home/u/.local/share while folder
    // lies under /home/u/.config.
    if (std::string old = desktopBaseFolder("XDG_DATA_HOME", "/.local/share"); !old.empty())
        moveIntoFolder(old + "/Zibbleton/Zibbleton", folder, log);
    if (!createFolders(folder)) {
        sdl::logLine(log, LogLevel::Error, "cannot create the preference folder '" + folder + "'");
        return {};
    }
    return folder + "/";
#else
    char* path = SDL_GetPrefPath("Zibbleton", "Zibbleton");
    if (!path) {
        sdl::logLine(log, LogLevel::Error, std::string("no preference folder: ") + SDL_GetError());
        return {};
    }
    // SDL allocated the path, so it is copied before being freed; it already ends in a separator.
    std::string folder(path);
    SDL_free(path);
    return folder;
#endif
}

}  // namespace zb
