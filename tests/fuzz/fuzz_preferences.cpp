// Fuzz target: the preference file reader. What it keeps must write back and read as the same
// keys with the same values of the same kinds, and nothing it dropped may come back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::map<std::string, zb::Preferences::Item> items;
    std::vector<std::string> dropped;
    if (!zb::Preferences::parse(std::string(reinterpret_cast<const char*>(data), size), items, &dropped)) return 0;
    for (const std::string& key : dropped)
        if (items.count(key)) std::abort();
    std::map<std::string, zb::Preferences::Item> again;
    std::vector<std::string> droppedAgain;
    if (!zb::Preferences::parse(zb::Preferences::serialise(items), again, &droppedAgain)) std::abort();
    if (!droppedAgain.empty() || again != items) std::abort();
    return 0;
}
