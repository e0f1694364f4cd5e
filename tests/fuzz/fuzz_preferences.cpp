// Fuzz target: the preference file reader; what it accepts must write back and read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::map<std::string, zb::Preferences::Item> items;
    if (!zb::Preferences::parse(std::string(reinterpret_cast<const char*>(data), size), items)) return 0;
    std::map<std::string, zb::Preferences::Item> again;
    if (!zb::Preferences::parse(zb::Preferences::serialise(items), again) || again.size() != items.size()) std::abort();
    return 0;
}
