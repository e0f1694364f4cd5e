/*
 * Hands each line to the attached sinks in the order they were added, counting errors even when no
 * sink is attached.
 */
#include "platform/core/log.h"

namespace zb {

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::write(LogLevel level, const std::string& text) {
    if (level == LogLevel::Error) ++errors_;
    // Looping over a copy lets a sink add or remove sinks while it is being called.
    auto snapshot = sinks_;
    for (auto& [id, sink] : snapshot) sink(level, text);
}

int Log::addSink(Sink sink) {
    sinks_.emplace_back(nextId_, std::move(sink));
    return nextId_++;
}

void Log::removeSink(int id) {
    std::erase_if(sinks_, [id](auto& s) { return s.first == id; });
}

}  // namespace zb
