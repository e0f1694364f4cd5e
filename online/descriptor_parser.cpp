#include "online/descriptor_parser.h"

#include <climits>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace moreapps {

namespace {

using nlohmann::json;

// A string member of an entry: "" when absent; false when present and not a string.
bool stringMember(const json& entry, const char* key, std::string& out) {
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

std::optional<MoreAppsDescriptor> fail(zb::Log* log) {
    if (log) log->error("MoreAppsPage: Json parse error");
    return std::nullopt;
}

}  // namespace

const std::string& listSuffix(const std::string& flavour) { return flavour == "google" ? KEY_ANDROID : KEY_AMAZON; }

bool storeIdAllowed(const std::string& id) {
    // The package-name form: segments of letters, digits and underscores, each starting with a
    // letter, joined by single dots ("com.z.letters"); so no "..", no leading or trailing dot.
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto inner = [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; };
    bool segmentStart = true;
    for (char c : id) {
        if (segmentStart) {
            if (!letter(c)) return false;
            segmentStart = false;
        } else if (c == '.') {
            segmentStart = true;
        } else if (!inner(c)) {
            return false;
        }
    }
    return !id.empty() && !segmentStart;
}

std::optional<MoreAppsDescriptor> parseDescriptor(const std::string& text, const std::string& suffix, zb::Log* log) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail(log);
    auto version = doc.find(KEY_VERSION);
    if (version == doc.end() || !version->is_number_integer()) return fail(log);
    MoreAppsDescriptor d;
    if (version->is_number_unsigned()) {
        auto v = version->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(INT_MAX)) return fail(log);
        d.Version = static_cast<int>(v);
    } else {
        auto v = version->get<std::int64_t>();
        if (v < INT_MIN || v > INT_MAX) return fail(log);
        d.Version = static_cast<int>(v);
    }
    auto list = doc.find(KEY_APPLIST + suffix);
    if (list != doc.end() && !list->is_null()) {
        if (!list->is_array()) return fail(log);
        int index = 0;
        for (const json& entry : *list) {
            if (!entry.is_object()) return fail(log);
            AppItem item;
            if (!stringMember(entry, "AppTitle", item.AppTitle) || !stringMember(entry, "IconUrl", item.IconUrl) ||
                !stringMember(entry, "Id", item.Id))
                return fail(log);
            if (!storeIdAllowed(item.Id)) {
                if (log) log->warn("MoreAppsPage: entry " + std::to_string(index) + " left out: its app id is not a store identifier");
            } else {
                d.Items.push_back(std::move(item));
            }
            ++index;
        }
    }
    d.AppsCount = static_cast<int>(d.Items.size());
    return d;
}

}  // namespace moreapps
