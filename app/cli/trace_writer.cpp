/*
 * Turns values into JSON text and trace events into lines, and sends those lines to a file or
 * standard output. traceLine puts a line together by hand and hands each field to toJson, which
 * goes through convert; write adds the newline. Until open succeeds, and again after close, write
 * does nothing.
 */
#include "app/cli/trace_writer.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace zb::cli {

namespace {
nlohmann::ordered_json convert(const Value& v) {
    switch (v.kind) {
        case Value::Kind::Null: return nullptr;
        case Value::Kind::Bool: return v.boolean;
        case Value::Kind::Number:
            // Whole numbers below 1e15 print without a decimal point, so 3.0 becomes 3; the bound
            // also keeps the cast within long long.
            if (std::isfinite(v.number) && v.number == std::floor(v.number) && std::fabs(v.number) < 1e15)
                return static_cast<long long>(v.number);
            // Other numbers keep three decimals: 1.23456 becomes 1.235. NaN and infinity also end
            // up here, and the library dumps them as null.
            return std::round(v.number * 1000) / 1000;
        case Value::Kind::String: return v.text;
        case Value::Kind::Array: {
            auto a = nlohmann::ordered_json::array();
            for (auto& i : v.items) a.push_back(convert(i));
            return a;
        }
        case Value::Kind::Object: {
            auto o = nlohmann::ordered_json::object();
            for (auto& [k, m] : v.members) o[k] = convert(m);
            return o;
        }
    }
    return nullptr;
}
}  // namespace

std::string toJson(const Value& v) { return convert(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

std::string traceLine(const TraceEvent& e) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", e.t);
    std::string s = std::string("{\"t\":") + t + ",\"ev\":" + nlohmann::json(e.ev).dump();
    for (auto& [k, v] : e.fields) s += "," + nlohmann::json(k).dump() + ":" + toJson(v);
    return s + "}";
}

bool TraceWriter::open(const std::string& file) {
    if (file == "-") {
        out_ = stdout;
        return true;
    }
    out_ = std::fopen(file.c_str(), "w");
    owned_ = out_ != nullptr;
    return out_ != nullptr;
}

TraceWriter::~TraceWriter() { close(); }

void TraceWriter::close() {
    // Standard output is not owned, so it is flushed but stays open for the rest of the program.
    if (owned_ && out_) std::fclose(out_);
    else if (out_) std::fflush(out_);
    out_ = nullptr;
    owned_ = false;
}

void TraceWriter::write(const TraceEvent& e) {
    if (!out_) return;
    std::string line = traceLine(e);
    std::fputs(line.c_str(), out_);
    std::fputc('\n', out_);
}

}  // namespace zb::cli
