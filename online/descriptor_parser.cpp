#include "online/descriptor_parser.h"

#include <climits>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/core/text_cut.h"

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

// What bytes that are not UTF-8 are read as: U+FDD0, a noncharacter, which Unicode keeps for a
// program's own use, so it never stands for text. (A real U+FFFD in a title is text: kept.)
const std::string kNotUtf8 = "\xEF\xB7\x90";

// The text with every byte that does not belong to a valid UTF-8 sequence replaced by kNotUtf8,
// so one broken title cannot make the whole file unreadable.
std::string validUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        unsigned char c = p[i];
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) ok = (p[i + k] & 0xC0) == 0x80;
        if (ok && len > 1) {
            unsigned cp = c & (0xFF >> (len + 1));
            for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (p[i + k] & 0x3F);
            static const unsigned least[5] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= least[len] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        }
        if (ok) {
            out.append(text, i, len);
            i += len;
        } else {
            out += kNotUtf8;
            ++i;
        }
    }
    return out;
}

// Why an entry is left out, or "" when it can be listed.
std::string entryFault(const json& entry, AppItem& item) {
    if (!entry.is_object()) return "it is not an object";
    if (!stringMember(entry, "AppTitle", item.AppTitle) || !stringMember(entry, "IconUrl", item.IconUrl) ||
        !stringMember(entry, "Id", item.Id))
        return "a title, icon address or id that is not text";
    for (const std::string* s : {&item.AppTitle, &item.IconUrl, &item.Id})
        if (s->find(kNotUtf8) != std::string::npos) return "text that is not valid UTF-8";
    if (!storeIdAllowed(item.Id)) return "its app id is not a store identifier";
    item.AppTitle = zb::cutToCharacters(item.AppTitle, kMaxTitleCharacters);
    return "";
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
    return !id.empty() && id.size() <= kMaxStoreIdLength && !segmentStart;
}

std::optional<MoreAppsDescriptor> parseDescriptor(const std::string& text, const std::string& suffix, zb::Log* log) {
    json doc = json::parse(validUtf8(text), nullptr, false);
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
            AppItem item;
            std::string fault = entryFault(entry, item);
            if (!fault.empty()) {
                if (log) log->warn("MoreAppsPage: entry " + std::to_string(index) + " left out: " + fault);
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
