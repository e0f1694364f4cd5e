// Observable events (scene loads, plays, spawns, texts, preference writes ...) for the trace,
// tests and tools. Each carries the engine time and named fields.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/value.h"

namespace zb {

struct TraceEvent {
    double t = 0;
    std::string ev;
    std::vector<std::pair<std::string, Value>> fields;
    const Value* field(const std::string& k) const {
        for (auto& [n, v] : fields)
            if (n == k) return &v;
        return nullptr;
    }
    std::string str(const std::string& k) const {
        auto* v = field(k);
        return v && v->isString() ? v->text : std::string();
    }
};

using TraceSink = std::function<void(const TraceEvent&)>;

}  // namespace zb
