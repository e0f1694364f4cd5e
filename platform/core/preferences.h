// The stored key-value preferences: strings, ints and floats in one JSON file. Every change is
// written atomically (temporary file, flush, rename). Only a regular file of at most
// kMaxFileBytes is read; one that is not, or whose text is not a JSON object, is moved aside
// (never over an earlier copy) and the store starts empty. A value the store cannot keep
// (another kind, or one the JSON reader refuses) is dropped on its own and the others kept.
// Two instances on one file keep each other's changes: each write reads the file again and
// puts only the keys this instance changed over it, under a lock on the folder.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace zb {

class Log;

class Preferences {
public:
    using Item = std::variant<std::string, int, float>;
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;  // bytes; a larger file is set aside

    explicit Preferences(Log& log) : log_(&log) {}
    // Reads the file (or starts empty); an empty path keeps everything in memory only.
    void open(const std::string& file);

    bool has(const std::string& key) const { return items_.count(key) > 0; }
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    void setString(const std::string& key, const std::string& v) { set(key, v); }
    void setInt(const std::string& key, int v) { set(key, v); }
    void setFloat(const std::string& key, float v) { set(key, v); }
    void remove(const std::string& key);
    const std::map<std::string, Item>& items() const { return items_; }
    // Observer of every change (the trace).
    std::function<void(const std::string& key, const Item* value)> onChange;

    // Parses the file format; false when the text does not have a JSON object's shape. Members
    // whose value is not one the store keeps are left out and their keys added to dropped (when
    // given); those whose name is not valid text are left out and counted in unnamed.
    static bool parse(const std::string& text, std::map<std::string, Item>& out, std::vector<std::string>* dropped = nullptr,
                      int* unnamed = nullptr);
    static std::string serialise(const std::map<std::string, Item>& items);

private:
    void set(const std::string& key, Item v);
    void save();
    void logDropped(const std::vector<std::string>& dropped, int unnamed);
    // Moves the file aside, logging why.
    void setAside(const std::string& why);
    Log* log_;
    std::string file_;
    std::map<std::string, Item> items_;
    std::set<std::string> changed_;  // keys set or removed since the last write
};

}  // namespace zb
