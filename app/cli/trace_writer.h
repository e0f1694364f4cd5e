// Writes trace events as one JSON object a line: {"t": 1.250, "ev": "play", ...}.
#pragma once
#include <cstdio>
#include <string>

#include "platform/core/trace.h"
#include "platform/core/value.h"

namespace zb::cli {

std::string toJson(const Value& v);
std::string traceLine(const TraceEvent& e);

class TraceWriter {
public:
    // "-" writes to standard output.
    bool open(const std::string& file);
    ~TraceWriter();
    void write(const TraceEvent& e);
    // Writes out what is buffered and closes the file (the destructor does it too).
    void close();

private:
    std::FILE* out_ = nullptr;
    bool owned_ = false;
};

}  // namespace zb::cli
