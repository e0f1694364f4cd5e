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

// Width and height from the first header chunk, wherever it stands; false when there is none.
bool headerSize(const uint8_t* data, size_t size, unsigned& w, unsigned& h) {
    for (size_t at = 8; at + 12 <= size;) {
        size_t length = bigEndian(data + at);
        if (length > size - at - 12) return false;
        if (data[at + 4] == 'I' && data[at + 5] == 'H' && data[at + 6] == 'D' && data[at + 7] == 'R' && length >= 8) {
            w = bigEndian(data + at + 8);
            h = bigEndian(data + at + 12);
            return true;
        }
        at += 12 + length;
    }
    return false;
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
    unsigned w = 0, h = 0;
    if (!headerSize(data, size, w, h) || w > 64 || h > 64) std::abort();
    if (!zb::pngDataWithinHeader(bytes, SIZE_MAX, why)) std::abort();
    return 0;
}
