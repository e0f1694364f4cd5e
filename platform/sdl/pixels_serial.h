// A number for each set of pixels made ready for drawing (a decoded picture, a rendered label),
// never given twice in a run: what the CPU compositor compares to tell whether an item still
// shows the same pixels as last frame, where a pointer could be a freed picture's memory reused.
#pragma once
#include <atomic>

namespace zb::sdl {

inline unsigned long long nextPixelsSerial() {
    static std::atomic<unsigned long long> last{0};
    return ++last;
}

}  // namespace zb::sdl
