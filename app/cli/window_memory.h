// The window as the player left it: full screen, or its size, kept in the preference store under
// "windowMode" ("fullscreen" or "WxH") and used at the next start unless the command line says.
#pragma once
#include <string>

namespace zb {
class Preferences;
}

namespace zb::cli {

struct WindowShape {
    bool fullscreen = false;
    int width = 1280, height = 720;  // window units
};

inline constexpr const char* kWindowModeKey = "windowMode";

// The stored shape over the fallback; a value that does not read leaves the fallback.
WindowShape recallWindow(const Preferences& prefs, WindowShape fallback);
// Stores the shape when it differs from what is stored.
void rememberWindow(Preferences& prefs, const WindowShape& shape);
// "fullscreen" or "WxH"; sizes out of 320..16384 do not read.
std::string describeWindow(const WindowShape& shape);
bool readWindow(const std::string& text, WindowShape& out);

}  // namespace zb::cli
