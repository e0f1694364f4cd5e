// Templates with parameters (see template_parameters.h).
#include "platform/core/template_parameters.h"

#include <cctype>
#include <map>

namespace zb {

namespace {

constexpr std::size_t kMaxParameters = 32;

// A parameter's name: a letter, then letters and digits.
bool goodName(const std::string& name) {
    if (name.empty() || name.size() > 64 || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Makes one pass from left to right. A value just put in is never scanned again, so braces inside
// it stay as text. With hour = "5", "clock_{hour}" has its braces at 6 and 11, the name between
// them is looked up, and the result is "clock_5".
std::string putIn(const std::string& text, const std::map<std::string, std::string>& values) {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t open = text.find('{', at);
        if (open == std::string::npos) break;
        std::size_t close = text.find('}', open + 1);
        if (close == std::string::npos) break;
        auto it = values.find(text.substr(open + 1, close - open - 1));
        if (it == values.end()) {  // not a parameter: kept as it is
            // Copies only up to and including the opening brace, so a parameter that starts
            // further in is still found: "{a{hour}" looks up "a{hour" first, keeps the "{", and
            // then gives "{a5".
            out.append(text, at, open + 1 - at);
            at = open + 1;
            continue;
        }
        out.append(text, at, open - at);
        out += it->second;
        at = close + 1;
    }
    // Adds the rest after the last replacement, including a "{" that is never closed.
    out.append(text, at, std::string::npos);
    return out;
}

// Walks the whole tree and changes string values only; the keys of objects stay as they are.
void putInAll(Value& v, const std::map<std::string, std::string>& values) {
    if (v.isString()) v.text = putIn(v.text, values);
    for (auto& item : v.items) putInAll(item, values);
    for (auto& m : v.members) putInAll(m.second, values);
}

}  // namespace

bool takesParameters(const Value& doc) { return doc.isObject() && doc.find("parameters") != nullptr; }

bool applyParameters(const Value& base, const Value& with, Value& root, std::string& error) {
    const Value* names = base.isObject() ? base.find("parameters") : nullptr;
    if (!names) {
        error = "the template takes no parameters";
        return false;
    }
    if (!names->isArray() || names->items.empty() || names->items.size() > kMaxParameters) {
        error = "\"parameters\" must list one to 32 names";
        return false;
    }
    if (!with.isObject()) {
        error = "\"with\" must be an object of texts";
        return false;
    }
    std::map<std::string, std::string> values;
    for (auto& n : names->items) {
        if (!n.isString() || !goodName(n.text)) {
            error = "a parameter's name is a letter, then letters and digits";
            return false;
        }
        if (values.count(n.text)) {
            error = "parameter '" + n.text + "' is named twice";
            return false;
        }
        // The bare subscript enters the name with an empty text, so the keys of this map are the
        // set of declared names that the checks below rely on.
        values[n.text];
    }
    std::map<std::string, bool> given;
    for (auto& [k, v] : with.members) {
        if (!values.count(k)) {
            error = "the template has no parameter '" + k + "'";
            return false;
        }
        // The subscript creates a false entry the first time a name is seen. Members are a plain
        // list, so a key could occur in it twice.
        if (given[k]) {
            error = "parameter '" + k + "' is given twice";
            return false;
        }
        if (!v.isString()) {
            error = "parameter '" + k + "' must be text";
            return false;
        }
        values[k] = v.text;
        given[k] = true;
    }
    // Asks `given` and not whether the value is empty, because an empty text is a valid value.
    for (auto& [k, v] : values)
        if (!given[k]) {
            error = "parameter '" + k + "' is not given";
            return false;
        }
    const Value* r = base.find("root");
    if (!r || !r->isObject()) {
        error = "\"root\" must be an object";
        return false;
    }
    // Written only after every check has passed, so a failure leaves the caller's root untouched.
    // It is a copy, and the template itself stays unchanged for its next use.
    root = *r;
    putInAll(root, values);
    return true;
}

}  // namespace zb
