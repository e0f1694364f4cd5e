// The preference folder (see preference_folder.h).
#include "platform/sdl/preference_folder.h"

#include <SDL.h>

#include "platform/sdl/sdl_log.h"

namespace zb {

// Copies the path SDL allocated into a string, so that SDL's buffer can be freed here; a failure
// is logged and gives an empty string.
std::string preferenceFolder(Log* log) {
    char* path = SDL_GetPrefPath("Zibbleton", "Zibbleton");
    if (!path) {
        sdl::logLine(log, LogLevel::Error, std::string("no preference folder: ") + SDL_GetError());
        return {};
    }
    std::string folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace zb
