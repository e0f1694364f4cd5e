// Fuzz target: the remote percentage table and the weighted pick. Reading never writes past
// the four slots, and with shares that are not negative a draw chooses at most one slot.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "online/percentage_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    weighted::Shares shares{};
    auto r = weighted::readTable(std::string(reinterpret_cast<const char*>(data), size), shares);
    if (r.stored < 0 || r.stored > weighted::kSlots) std::abort();
    bool negative = false;
    for (int s : shares) negative = negative || s < 0;
    for (int a = 1; a <= 100; ++a) {
        int chosen = 0;
        weighted::walkShares(shares, a, [&](int i) {
            if (i < 0 || i >= weighted::kSlots) std::abort();
            ++chosen;
        });
        if (!negative && chosen > 1) std::abort();
    }
    return 0;
}
