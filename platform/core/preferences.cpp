/*
 * Keeps text, int and float values in a map and mirrors them to one JSON file. open fills the map;
 * after that the getters read only the map, while set and remove change it, write the whole file
 * and then call onChange. A single value of the wrong kind costs only its key, but a file that is
 * too big or cannot be parsed is renamed and the store starts empty.
 */
#include "platform/core/preferences.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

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

// `file` + ".unreadable", or with a number after it when that is taken: a copy set aside never
// replaces an earlier one.
std::string asideName(const std::string& file) {
    std::string aside = file + ".unreadable";
    std::error_code ec;
    // The first copy gets no number, the second ".unreadable.2", the next ".unreadable.3".
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = file + ".unreadable." + std::to_string(n);
    return aside;
}

}  // namespace

bool Preferences::parse(const std::string& text, std::map<std::string, Item>& out, std::vector<std::string>* dropped) {
    // With false as the last argument damaged text gives a discarded value instead of an
    // exception; out is cleared only after that check, so a failed parse leaves it as it was.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        Item item;
        if (readItem(it.value(), item)) out[it.key()] = std::move(item);
        else if (dropped) dropped->push_back(it.key());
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
    if (file_.empty()) return;
    // Done before the check for the file itself, so leftovers go even when no preference file
    // exists.
    if (int n = removeStaleTemporaries(file_)) log_->info("preferences: removed " + std::to_string(n) + " unfinished writes");
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;  // first start: nothing stored yet
    auto size = std::filesystem::file_size(file_, ec);
    // Checked by size alone, before any of it is read into memory; a file of exactly the limit is
    // still accepted.
    if (!ec && size > kMaxFileBytes) {
        setAside("is " + std::to_string(size) + " bytes, over the " + std::to_string(kMaxFileBytes) + " a preference file may hold");
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        log_->error("preferences: '" + file_ + "' could not be opened; starting empty");
        return;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<std::string> dropped;
    if (!parse(ss.str(), items_, &dropped)) {
        items_.clear();
        setAside("could not be read");
        return;
    }
    // Dropped keys are still in the file at this point; the next save writes only items_ and so
    // removes them.
    if (dropped.empty()) return;
    std::string keys;
    for (const std::string& key : dropped) keys += (keys.empty() ? "'" : ", '") + key + "'";
    log_->warn("preferences: " + keys + " dropped from '" + file_ + "': not a text, a whole number or a finite number; the others are kept");
}

void Preferences::setAside(const std::string& why) {
    std::string aside = asideName(file_);
    std::error_code ec;
    // Renaming frees the original name, so the next save starts a new file and the old contents
    // stay in the copy.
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
    // The map changes first, since save writes what it holds. A failed write is only logged, so
    // onChange still runs and the value lasts in memory.
    save();
    if (onChange) onChange(key, &items_[key]);
}

void Preferences::remove(const std::string& key) {
    // Removing an absent key neither writes the file nor calls onChange.
    if (!items_.erase(key)) return;
    save();
    if (onChange) onChange(key, nullptr);
}

void Preferences::save() {
    // Without a file name the store works in memory only.
    if (file_.empty()) return;
    createFolders(std::filesystem::path(file_).parent_path().string());
    if (!writeFileAtomically(file_, serialise(items_))) log_->error("preferences: could not write '" + file_ + "'");
}

}  // namespace zb
