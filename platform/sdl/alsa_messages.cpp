// The ALSA library's messages in the log (see alsa_messages.h).
#include "platform/sdl/alsa_messages.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace zb::sdl {

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
namespace {

std::atomic<Log*> alsaLog{nullptr};

// The library's handler type: snd_lib_error_handler_t.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void toLog(const char* /*file*/, int /*line*/, const char* function, int /*err*/, const char* fmt, ...) {
    Log* log = alsaLog.load();
    if (!log || !fmt) return;
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    log->info(std::string("sound: ALSA: ") + (function ? std::string(function) + ": " : "") + text);
}

}  // namespace

void routeAlsaMessagesToLog(Log* log) {
    alsaLog.store(log);
    // Kept loaded for the rest of the run: the handler stays set in it.
    static void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) set(&toLog);
}
#else
void routeAlsaMessagesToLog(Log*) {}
#endif

}  // namespace zb::sdl
