/*
 * Converts a window shape to a short text and back, and keeps that text under one preference key.
 * The text holds either full screen or a size, not both, so recalling full screen takes its size
 * from the fallback.
 */
#include "app/cli/window_memory.h"

#include <cstdio>

#include "platform/core/preferences.h"

namespace zb::cli {

namespace {
constexpr int kSmallest = 320, kLargest = 16384;
}

std::string describeWindow(const WindowShape& shape) {
    if (shape.fullscreen) return "fullscreen";
    return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

// Leaves out untouched on failure; "fullscreen" sets only the flag and keeps the size already
// there.
bool readWindow(const std::string& text, WindowShape& out) {
    if (text == "fullscreen") {
        out.fullscreen = true;
        return true;
    }
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // The fourth conversion catches trailing text: "800x600" converts 3 items, "800x600a" converts
    // 4 and "800x" only 2.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x') return false;
    if (w < kSmallest || h < kSmallest || w > kLargest || h > kLargest) return false;
    out = {false, w, h};
    return true;
}

WindowShape recallWindow(const Preferences& prefs, WindowShape fallback) {
    WindowShape shape = fallback;
    if (!readWindow(prefs.getString(kWindowModeKey, ""), shape)) return fallback;
    if (shape.fullscreen) {  // full screen keeps the window size to come back to
        shape.width = fallback.width;
        shape.height = fallback.height;
    }
    return shape;
}

void rememberWindow(Preferences& prefs, const WindowShape& shape) {
    std::string text = describeWindow(shape);
    if (prefs.getString(kWindowModeKey, "") != text) prefs.setString(kWindowModeKey, text);
}

}  // namespace zb::cli
