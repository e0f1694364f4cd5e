#include "platform/sdl/window_icon.h"

#include <SDL.h>

#include "platform/sdl/picture_decoder.h"

namespace zb::sdl {

void setWindowClass(const std::string& windowClass) {
    if (windowClass.empty()) return;
    // SDL's video drivers read these when video starts; 0: a value already set is kept.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
}

bool setWindowIcon(SDL_Window* window, const std::string& file, std::string& error) {
    if (!window) {
        error = "no window";
        return false;
    }
    bool opaque = false;
    SDL_Surface* icon = decodePictureFile(file, opaque, error);
    if (!icon) {
        error = file + ": " + error;
        return false;
    }
    SDL_SetWindowIcon(window, icon);  // SDL keeps its own copy
    SDL_FreeSurface(icon);
    return true;
}

}  // namespace zb::sdl
