// The window's own icon and class, as a desktop's task bar and window list show them: the icon
// from a picture file (the window manager reads it from the window, _NET_WM_ICON on X11), the
// class the desktop's menu entry names (StartupWMClass).
#pragma once
#include <string>

struct SDL_Window;

namespace zb::sdl {

// Before SDL starts its video: the class of the windows it opens (X11 WM_CLASS, Wayland app id).
// A class set in the environment (SDL_VIDEO_X11_WMCLASS, SDL_VIDEO_WAYLAND_WMCLASS) still wins.
void setWindowClass(const std::string& windowClass);
// Shows the picture file as the window's icon; false with error set when it cannot be read.
bool setWindowIcon(SDL_Window* window, const std::string& file, std::string& error);

}  // namespace zb::sdl
