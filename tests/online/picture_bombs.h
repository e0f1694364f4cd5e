// Pictures from a hostile server, made from a real icon: the same file claiming a huge size,
// one whose compressed body is damaged, and one whose body inflates far past its header.
#pragma once
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zb::test {

inline std::uint32_t pngCrc(const std::string& bytes, size_t from, size_t n) {
    std::uint32_t c = 0xffffffffu;
    for (size_t i = from; i < from + n; ++i) {
        c ^= static_cast<unsigned char>(bytes[i]);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

inline void putBigEndian(std::string& s, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + static_cast<size_t>(i)] = static_cast<char>(v >> (24 - 8 * i));
}

// The header says w x h (its checksum mended, so only decoding can tell).
inline std::string claimingSize(std::string png, std::uint32_t w, std::uint32_t h) {
    putBigEndian(png, 16, w);
    putBigEndian(png, 20, h);
    putBigEndian(png, 29, pngCrc(png, 12, 17));
    return png;
}

// Bytes in the middle of the first picture-data chunk scrambled (checksum mended too).
inline std::string damagedBody(std::string png) {
    size_t idat = png.find("IDAT");
    if (idat == std::string::npos) return png;
    size_t len = (static_cast<unsigned char>(png[idat - 4]) << 24) | (static_cast<unsigned char>(png[idat - 3]) << 16) |
                 (static_cast<unsigned char>(png[idat - 2]) << 8) | static_cast<unsigned char>(png[idat - 1]);
    for (size_t i = idat + 4 + len / 3; i < idat + 4 + len / 3 + 16 && i < idat + 4 + len; ++i)
        png[i] = static_cast<char>(0xff);
    putBigEndian(png, idat + 4 + len, pngCrc(png, idat, len + 4));
    return png;
}

// The icon's own header (its size unchanged) over picture data that inflates to `inflated` bytes
// of zeros: a few kilobytes that cost a decoder the whole of it. With chunkFirst, a chunk the
// decoder skips stands before the header.
inline std::string inflatingPast(const std::string& png, size_t inflated, bool chunkFirst = false) {
    std::vector<unsigned char> raw(inflated, 0);
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9);
    packed.resize(packedSize);
    auto chunk = [](const std::string& type, const std::string& data) {
        std::string c(4, '\0');
        putBigEndian(c, 0, static_cast<std::uint32_t>(data.size()));
        c += type + data + std::string(4, '\0');
        putBigEndian(c, c.size() - 4, pngCrc(c, 4, data.size() + 4));
        return c;
    };
    return png.substr(0, 8) + (chunkFirst ? chunk("zzZz", "skip me") : "") + png.substr(8, 25) + chunk("IDAT", packed) +
           chunk("IEND", "");
}

}  // namespace zb::test
