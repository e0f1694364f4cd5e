#include "platform/core/preferences.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/bounded_read.h"
#include "platform/core/data_folder.h"
#include "platform/core/folder_lock.h"
#include "platform/core/json_members.h"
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

}  // namespace

bool Preferences::parse(const std::string& text, std::map<std::string, Item>& out, std::vector<std::string>* dropped,
                        int* unnamed) {
    std::vector<std::pair<std::string, std::string>> members;
    if (!splitJsonMembers(text, members)) return false;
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
    // Starting from an object makes an empty store come out as {} and not null, which parse would
    // refuse.
    nlohmann::json j = nlohmann::json::object();
    // The kind survives the round trip: a float 2 is written as 2.0 and read back as a float, an
    // int 2 as 2.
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
    if (int n = removeStaleTemporaries(file_))
        log_->info("preferences: removed " + std::to_string(n) + " unfinished writes");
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
    if (ec)
        log_->error("preferences: '" + file_ + "' " + why + "; it could not be set aside (" + ec.message() +
                    "), starting empty");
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
    // Kinds are not converted: a key stored as a float or a text gives the fallback here, just as
    // an int does in getFloat.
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
    if (lock.gaveUp())
        log_->warn("preferences: the folder of '" + file_ + "' stayed locked by another instance; writing without the lock");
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
