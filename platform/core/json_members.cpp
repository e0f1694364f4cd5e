#include "platform/core/json_members.h"

namespace zb {

namespace {

bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The end of the string starting at t[i] (a quote), past its closing quote; npos when it does not
// end. Its bytes are not judged here.
std::size_t stringEnd(const std::string& t, std::size_t i) {
    for (++i; i < t.size(); ++i) {
        if (t[i] == '\\') ++i;
        else if (t[i] == '"') return i + 1;
    }
    return std::string::npos;
}

// The end of the value starting at t[i]: a string, an object or array (brackets counted, strings
// skipped), or a bare word up to the next separator; npos when it has no end.
std::size_t valueEnd(const std::string& t, std::size_t i) {
    if (i >= t.size()) return std::string::npos;
    if (t[i] == '"') return stringEnd(t, i);
    if (t[i] == '{' || t[i] == '[') {
        int depth = 0;
        while (i < t.size()) {
            char c = t[i];
            if (c == '"') {
                i = stringEnd(t, i);
                if (i == std::string::npos) return i;
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            else if ((c == '}' || c == ']') && --depth == 0) return i + 1;
            ++i;
        }
        return std::string::npos;
    }
    std::size_t start = i;
    while (i < t.size() && !space(t[i]) && t[i] != ',' && t[i] != '}' && t[i] != ']' && t[i] != ':') ++i;
    return i > start ? i : std::string::npos;
}

}  // namespace

bool splitJsonMembers(const std::string& t, std::vector<std::pair<std::string, std::string>>& out) {
    std::size_t i = 0;
    auto skip = [&] {
        while (i < t.size() && space(t[i])) ++i;
    };
    skip();
    if (i >= t.size() || t[i] != '{') return false;
    ++i;
    skip();
    if (i < t.size() && t[i] == '}') {
        ++i;
    } else {
        for (;;) {
            if (i >= t.size() || t[i] != '"') return false;
            std::size_t keyEnd = stringEnd(t, i);
            if (keyEnd == std::string::npos) return false;
            std::string key = t.substr(i, keyEnd - i);
            i = keyEnd;
            skip();
            if (i >= t.size() || t[i] != ':') return false;
            ++i;
            skip();
            std::size_t end = valueEnd(t, i);
            if (end == std::string::npos) return false;
            out.emplace_back(std::move(key), t.substr(i, end - i));
            i = end;
            skip();
            if (i < t.size() && t[i] == ',') {
                ++i;
                skip();
                continue;
            }
            if (i < t.size() && t[i] == '}') {
                ++i;
                break;
            }
            return false;
        }
    }
    skip();
    return i == t.size();
}

}  // namespace zb
