#include "platform/core/png_data_size.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace zb {

namespace {

unsigned bigEndian(const unsigned char* p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
}

int channels(int colourType) {
    switch (colourType) {
        case 0: return 1;  // grey
        case 2: return 3;  // RGB
        case 3: return 1;  // palette index
        case 4: return 2;  // grey and alpha
        case 6: return 4;  // RGBA
        default: return 0;
    }
}

std::size_t rowBytes(std::size_t width, int bitsPerPixel) {
    return (width * static_cast<std::size_t>(bitsPerPixel) + 7) / 8;
}

}  // namespace

std::size_t pngRawDataSize(unsigned width, unsigned height, int bitDepth, int colourType, bool interlaced) {
    int bits = bitDepth * channels(colourType);
    if (bits == 0) return 0;
    if (!interlaced) return static_cast<std::size_t>(height) * (1 + rowBytes(width, bits));
    // The seven passes of the interlaced order: first column and row, column and row steps.
    static const int pass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                   {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::size_t total = 0;
    for (auto& p : pass) {
        std::size_t w = width > unsigned(p[0]) ? (width - p[0] + p[2] - 1) / p[2] : 0;
        std::size_t h = height > unsigned(p[1]) ? (height - p[1] + p[3] - 1) / p[3] : 0;
        if (w && h) total += h * (1 + rowBytes(w, bits));
    }
    return total;
}

bool pngDataWithinHeader(const std::vector<unsigned char>& bytes, std::size_t maxBytes, std::string& why) {
    const std::size_t n = bytes.size();
    const unsigned char* b = bytes.data();
    std::size_t expected = 0;  // known once the header chunk is met (chunks the decoder skips may come first)
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return true;
    unsigned char out[16384];
    std::size_t produced = 0;
    bool ended = false;
    for (std::size_t at = 8; at + 12 <= n && !ended && produced <= expected + (expected == 0);) {
        std::size_t length = bigEndian(b + at);
        if (length > n - at - 12) break;  // cut short: the decoder says so
        const unsigned char* type = b + at + 4;
        if (std::memcmp(type, "IEND", 4) == 0) break;
        if (std::memcmp(type, "IHDR", 4) == 0 && expected == 0) {
            if (length < 13) break;
            const unsigned char* h = b + at + 8;
            expected = pngRawDataSize(bigEndian(h), bigEndian(h + 4), h[8], h[9], h[12] == 1);
            if (expected == 0 || expected > maxBytes) break;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (expected == 0) break;  // picture data before the header: the decoder refuses it
            z.next_in = const_cast<unsigned char*>(b + at + 8);
            z.avail_in = static_cast<uInt>(length);
            while (z.avail_in > 0 && produced <= expected) {
                z.next_out = out;
                // Never more than one byte past the promise.
                z.avail_out = static_cast<uInt>(std::min<std::size_t>(sizeof out, expected + 1 - produced));
                int rc = inflate(&z, Z_NO_FLUSH);
                produced += static_cast<std::size_t>(z.next_out - out);
                if (rc != Z_OK) {  // the end of the data, or damage the decoder reports
                    ended = true;
                    break;
                }
            }
        }
        at += 12 + length;
    }
    inflateEnd(&z);
    if (expected != 0 && produced > expected) {
        why = "its picture data inflates past the " + std::to_string(expected) + " bytes its header declares";
        return false;
    }
    return true;
}

}  // namespace zb
