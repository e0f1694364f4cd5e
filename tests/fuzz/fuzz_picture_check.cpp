// Fuzz target: the check a picture from outside passes before it is kept or drawn. Whatever it
// accepts must be a PNG within the cap whose data inflates to no more than its header says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/picture_check.h"
#include "platform/core/png_data_size.h"

namespace {
unsigned bigEndian(const unsigned char* p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    const zb::PictureCap cap{64, 64, 64 * 64 * 4};
    std::string why;
    if (!zb::checkPicture(bytes, cap, why)) {
        if (why.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    if (size < 24 || bigEndian(data + 16) > 64 || bigEndian(data + 20) > 64) std::abort();
    if (!zb::pngDataWithinHeader(bytes, SIZE_MAX, why)) std::abort();
    return 0;
}
