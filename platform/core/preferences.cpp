#include "platform/core/preferences.h"

#include <cmath>
#include <fcntl.h>
#include <unistd.h>
#if __has_include(<sys/file.h>) && !defined(__EMSCRIPTEN__)
#include <sys/file.h>
#define ZB_HAVE_FLOCK 1
#else
#define ZB_HAVE_FLOCK 0
#endif
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/bounded_read.h"
#include "platform/core/data_folder.h"
#include "platform/core/log.h"

namespace zb {

namespace {

// A value as the store keeps it; false when it is not one (another kind, or a number the store
// cannot hold).
bool readItem(const nlohmann::json& v, Preferences::Item& out) {
    if (v.is_string()) out = v.get<std::string>();
    else if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX)
        out = static_cast<int>(v.get<long long>());
    else if (v.is_number_float() && std::isfinite(v.get<float>())) out = v.get<float>();
    else return false;
    return true;
}

// Holds an advisory lock on a folder while it lives, so two instances of the app on one data
// folder read, merge and write their preferences one after the other. Where there is no such
// lock it does nothing (the merge still keeps what the other wrote before).
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) {
#if ZB_HAVE_FLOCK
        fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The other holds it for one read and write only; one that hangs holding it must not
        // hang this one: after about a second it writes without the lock.
        for (int tries = 0; fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0; ++tries) {
            if (tries == kTries) {
                ::close(fd_);
                fd_ = -1;
                break;
            }
            ::usleep(20000);
        }
#else
        (void)folder;
#endif
    }
    ~FolderLock() {
#if ZB_HAVE_FLOCK
        if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
#endif
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    static constexpr int kTries = 50;  // of 20 ms
    int fd_ = -1;
};

// `file` + ".unreadable", or with a number after it when that is taken: a copy set aside never
// replaces an earlier one.
std::string asideName(const std::string& file) {
    std::string aside = file + ".unreadable";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = file + ".unreadable." + std::to_string(n);
    return aside;
}

}  // namespace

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

// Splits the text of one JSON object into its members' key and value texts, without reading the
// values, so a value the reader cannot take costs only its own member. False when the text does
// not have an object's shape.
bool splitMembers(const std::string& t, std::vector<std::pair<std::string, std::string>>& out) {
    std::size_t i = 0;
    auto skip = [&] { while (i < t.size() && space(t[i])) ++i; };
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

}  // namespace

bool Preferences::parse(const std::string& text, std::map<std::string, Item>& out, std::vector<std::string>* dropped,
                        int* unnamed) {
    std::vector<std::pair<std::string, std::string>> members;
    if (!splitMembers(text, members)) return false;
    out.clear();
    // As a JSON reader does, the last member of a name is the one that counts.
    std::vector<std::string> order;
    std::map<std::string, const std::string*> last;
    for (auto& [keyText, valueText] : members) {
        nlohmann::json key = nlohmann::json::parse(keyText, nullptr, false);
        if (key.is_discarded() || !key.is_string()) {
            if (unnamed) ++*unnamed;
            continue;
        }
        auto [it, fresh] = last.emplace(key.get<std::string>(), &valueText);
        if (fresh) order.push_back(it->first);
        else it->second = &valueText;
    }
    for (const std::string& key : order) {
        // Each value is read on its own: one the reader refuses (a number past any float, a lone
        // surrogate, bytes that are not UTF-8) is dropped like one of another kind.
        nlohmann::json value = nlohmann::json::parse(*last[key], nullptr, false);
        Item item;
        if (!value.is_discarded() && readItem(value, item)) out[key] = std::move(item);
        else if (dropped) dropped->push_back(key);
    }
    return true;
}

std::string Preferences::serialise(const std::map<std::string, Item>& items) {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : items) {
        if (auto* s = std::get_if<std::string>(&v)) j[k] = *s;
        else if (auto* i = std::get_if<int>(&v)) j[k] = *i;
        else j[k] = static_cast<double>(std::get<float>(v));
    }
    return j.dump(2) + "\n";
}

void Preferences::open(const std::string& file) {
    file_ = file;
    items_.clear();
    changed_.clear();
    if (file_.empty()) return;
    if (int n = removeStaleTemporaries(file_)) log_->info("preferences: removed " + std::to_string(n) + " unfinished writes");
    std::string text, why;
    switch (readBoundedFile(file_, kMaxFileBytes, text, why)) {
        case BoundedRead::Missing: return;  // first start: nothing stored yet
        case BoundedRead::NotRegular: setAside(why); return;
        case BoundedRead::TooLarge:
            setAside(why + ", over the " + std::to_string(kMaxFileBytes) + " a preference file may hold");
            return;
        case BoundedRead::Failed:
            log_->error("preferences: '" + file_ + "' could not be opened (" + why + "); starting empty");
            return;
        case BoundedRead::Read: break;
    }
    std::vector<std::string> dropped;
    int unnamed = 0;
    if (!parse(text, items_, &dropped, &unnamed)) {
        items_.clear();
        setAside("could not be read");
        return;
    }
    logDropped(dropped, unnamed);
}

void Preferences::logDropped(const std::vector<std::string>& dropped, int unnamed) {
    if (dropped.empty() && unnamed == 0) return;
    std::string what;
    for (const std::string& key : dropped) what += (what.empty() ? "'" : ", '") + key + "'";
    if (unnamed) what += (what.empty() ? "" : " and ") + std::to_string(unnamed) + " under a name that is not valid text";
    log_->warn("preferences: " + what + " dropped from '" + file_ +
               "': not a text, a whole number or a finite number the store can hold; the others are kept");
}

void Preferences::setAside(const std::string& why) {
    std::string aside = asideName(file_);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) log_->error("preferences: '" + file_ + "' " + why + "; it could not be set aside (" + ec.message() + "), starting empty");
    else log_->error("preferences: '" + file_ + "' " + why + "; kept aside as '" + aside + "', starting empty");
}

std::string Preferences::getString(const std::string& key, const std::string& fallback) const {
    auto it = items_.find(key);
    if (it == items_.end()) return fallback;
    auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : fallback;
}

int Preferences::getInt(const std::string& key, int fallback) const {
    auto it = items_.find(key);
    if (it == items_.end()) return fallback;
    auto* i = std::get_if<int>(&it->second);
    return i ? *i : fallback;
}

float Preferences::getFloat(const std::string& key, float fallback) const {
    auto it = items_.find(key);
    if (it == items_.end()) return fallback;
    auto* f = std::get_if<float>(&it->second);
    return f ? *f : fallback;
}

void Preferences::set(const std::string& key, Item v) {
    // A value the file cannot hold would make the whole file unreadable at the next start.
    if (auto* f = std::get_if<float>(&v); f && !std::isfinite(*f)) {
        log_->error("preferences: '" + key + "' not stored: not a finite number");
        return;
    }
    items_[key] = v;
    changed_.insert(key);
    save();
    if (onChange) onChange(key, &items_[key]);
}

void Preferences::remove(const std::string& key) {
    if (!items_.erase(key)) return;
    changed_.insert(key);
    save();
    if (onChange) onChange(key, nullptr);
}

void Preferences::save() {
    if (file_.empty()) return;
    createFolders(std::filesystem::path(file_).parent_path().string());
    FolderLock lock(std::filesystem::path(file_).parent_path().string());
#if ZB_HAVE_FLOCK
    if (!lock.held()) log_->warn("preferences: the folder of '" + file_ + "' stayed locked by another instance; writing without the lock");
#endif
    // Another instance on the same folder may have written since this one read: what is on disk
    // now is the base, and only the keys this one changed since its last write go over it.
    std::string text, why;
    std::map<std::string, Item> disk;
    if (readBoundedFile(file_, kMaxFileBytes, text, why) == BoundedRead::Read && parse(text, disk)) {
        for (const std::string& key : changed_) {
            auto mine = items_.find(key);
            if (mine == items_.end()) disk.erase(key);
            else disk[key] = mine->second;
        }
        items_ = std::move(disk);
    }
    if (!writeFileAtomically(file_, serialise(items_))) {
        log_->error("preferences: could not write '" + file_ + "'");
        return;
    }
    changed_.clear();
}

}  // namespace zb
