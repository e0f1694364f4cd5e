// Fuzz target: the more-apps descriptor reader, for both store lists. Whatever it accepts
// must be whole: the count matches the entries, every id is one a store link may carry, and no
// title is longer than a row shows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "online/descriptor_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string* suffix : {&moreapps::KEY_ANDROID, &moreapps::KEY_AMAZON}) {
        auto d = moreapps::parseDescriptor(text, *suffix, nullptr);
        if (!d) continue;
        if (d->AppsCount != static_cast<int>(d->Items.size())) std::abort();
        for (auto& item : d->Items) {
            if (!moreapps::storeIdAllowed(item.Id)) std::abort();
            std::size_t characters = 0;
            for (char c : item.AppTitle) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            if (characters > moreapps::kMaxTitleCharacters) std::abort();
        }
    }
    return 0;
}
