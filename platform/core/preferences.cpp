#include "platform/core/preferences.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"

namespace zb {

bool Preferences::parse(const std::string& text, std::map<std::string, Item>& out) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    out.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto& v = it.value();
        if (v.is_string()) out[it.key()] = v.get<std::string>();
        else if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX)
            out[it.key()] = static_cast<int>(v.get<long long>());
        else if (v.is_number_float() && std::isfinite(v.get<float>())) out[it.key()] = v.get<float>();
        else return false;  // not a value this store writes: the file is not ours or is damaged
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
    if (file_.empty()) return;
    if (int n = removeStaleTemporaries(file_)) log_->info("preferences: removed " + std::to_string(n) + " unfinished writes");
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;  // first start: nothing stored yet
    std::stringstream ss;
    ss << in.rdbuf();
    if (parse(ss.str(), items_)) return;
    items_.clear();
    std::string aside = file_ + ".unreadable";
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    log_->error("preferences: '" + file_ + "' could not be read; kept aside as '" + aside + "', starting empty");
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
    save();
    if (onChange) onChange(key, &items_[key]);
}

void Preferences::remove(const std::string& key) {
    if (!items_.erase(key)) return;
    save();
    if (onChange) onChange(key, nullptr);
}

void Preferences::save() {
    if (file_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ec);
    if (!writeFileAtomically(file_, serialise(items_))) log_->error("preferences: could not write '" + file_ + "'");
}

}  // namespace zb
