// Logging for the backend's parts: to the engine's log when one is given, else to stderr.
#pragma once
#include <cstdio>
#include <string>

#include "platform/core/log.h"

namespace zb::sdl {

inline void logLine(Log* log, LogLevel level, const std::string& text) {
    if (log) log->write(level, text);
    else std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
}

}  // namespace zb::sdl
