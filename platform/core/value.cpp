/*
 * Turns JSON text into a Value tree: the nesting is measured on the raw text, the library parses
 * it, and a recursive conversion copies the result. Errors the library throws end here as a false
 * return with a message, and the ordered JSON type keeps members in file order.
 */
#include "platform/core/value.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zb {

// A linear search in which the first match wins. The pointer leads into `members`, so it is good
// only until that list changes.
const Value* Value::find(const std::string& key) const {
    for (auto& [k, v] : members)
        if (k == key) return &v;
    return nullptr;
}

const char* Value::kindName() const {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "bool";
        case Kind::Number: return "number";
        case Kind::String: return "string";
        case Kind::Array: return "array";
        case Kind::Object: return "object";
    }
    return "?";
}

namespace {
// Null needs no branch, as a fresh Value is already Null. All numbers become double, so integers
// beyond 2^53 may lose their last digits.
Value convert(const nlohmann::ordered_json& j) {
    Value v;
    if (j.is_boolean()) {
        v.kind = Value::Kind::Bool;
        v.boolean = j.get<bool>();
    } else if (j.is_number()) {
        v.kind = Value::Kind::Number;
        v.number = j.get<double>();
    } else if (j.is_string()) {
        v.kind = Value::Kind::String;
        v.text = j.get<std::string>();
    } else if (j.is_array()) {
        v.kind = Value::Kind::Array;
        for (auto& e : j) v.items.push_back(convert(e));
    } else if (j.is_object()) {
        v.kind = Value::Kind::Object;
        for (auto it = j.begin(); it != j.end(); ++it) v.members.emplace_back(it.key(), convert(it.value()));
    }
    return v;
}
}  // namespace

namespace {
// Deepest nesting of arrays and objects, outside strings; files deeper than any scene needs are
// refused before they are read, so reading and freeing them can never exhaust the stack.
int nesting(const std::string& text) {
    // Brackets are counted but not matched in kind; malformed text is left for the parser to
    // reject.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}
constexpr int kMaxNesting = 200;
}  // namespace

bool parseJson(const std::string& text, Value& out, std::string& error) {
    if (nesting(text) > kMaxNesting) {
        error = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
        return false;
    }
    try {
        // Assigned only once parsing and conversion have succeeded, so `out` keeps its old content
        // on failure.
        out = convert(nlohmann::ordered_json::parse(text));
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
}

}  // namespace zb
