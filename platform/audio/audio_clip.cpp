#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <opusfile.h>
#include <vector>
#include <vorbis/vorbisfile.h>

namespace zb {

namespace {

uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// The page checksum of Ogg (CRC-32, polynomial 0x04c11db7, checksum field taken as zero).
uint32_t oggCrc(const unsigned char* page, size_t n) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        unsigned char b = (i >= 22 && i < 26) ? 0 : page[i];
        crc = (crc << 8) ^ table[((crc >> 24) ^ b) & 0xff];
    }
    return crc;
}

bool endsWith(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The length of an Ogg Vorbis or Opus file from its pages alone: the sample rate from the first
// page (Opus positions always count at 48 kHz, after the encoder's pre-skip), the last page's
// sample position from the end of the file. -1 when the file is not laid out so (the caller then
// opens it with the decoder).
double oggPagesLength(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[27 + 255 + 30];
    if (!in.read(reinterpret_cast<char*>(head), 27) || std::memcmp(head, "OggS", 4) != 0) return -1;
    int segments = head[26];
    uint32_t serial = le32(head + 14);
    if (!in.read(reinterpret_cast<char*>(head + 27), segments + 30)) return -1;
    const unsigned char* id = head + 27 + segments;
    uint32_t rate = 0;
    uint64_t skip = 0;
    if (id[0] == 1 && std::memcmp(id + 1, "vorbis", 6) == 0) {
        rate = le32(id + 12);
    } else if (std::memcmp(id, "OpusHead", 8) == 0) {
        rate = 48000;
        skip = id[10] | (id[11] << 8);
    }
    if (rate == 0) return -1;
    in.seekg(0, std::ios::end);
    long long size = in.tellg();
    long long from = std::max(0LL, size - 65536);
    std::vector<unsigned char> tail(size_t(size - from));
    in.seekg(from);
    if (!in.read(reinterpret_cast<char*>(tail.data()), std::streamsize(tail.size()))) return -1;
    // The last whole page of the stream with a sample position, its checksum right.
    for (long long i = (long long)tail.size() - 27; i >= 0; --i) {
        const unsigned char* p = tail.data() + i;
        if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0 || le32(p + 14) != serial) continue;
        size_t len = 27 + p[26];
        if (i + (long long)len > (long long)tail.size()) continue;
        for (int k = 0; k < p[26]; ++k) len += p[27 + k];
        if (i + (long long)len > (long long)tail.size() || oggCrc(p, len) != le32(p + 22)) continue;
        uint64_t granule = le32(p + 6) | (uint64_t(le32(p + 10)) << 32);
        if (granule == ~uint64_t(0) || granule < skip) continue;
        return double(granule - skip) / rate;
    }
    return -1;
}

double wavLength(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return -1;
    unsigned byteRate = 0;
    while (in) {
        char id[4];
        unsigned char sz[4];
        if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(sz), 4)) return -1;
        unsigned size = sz[0] | (sz[1] << 8) | (sz[2] << 16) | (static_cast<unsigned>(sz[3]) << 24);
        if (std::memcmp(id, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
            byteRate = fmt[8] | (fmt[9] << 8) | (fmt[10] << 16) | (static_cast<unsigned>(fmt[11]) << 24);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(id, "data", 4) == 0) {
            return byteRate ? static_cast<double>(size) / byteRate : -1;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return -1;
}
}  // namespace

double readClipLength(const std::string& file) {
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".wav") == 0) return wavLength(file);
    // Read from the pages: opening the decoder unpacks the whole codebook (half a millisecond a
    // file, a dozen files a scene).
    if (double len = oggPagesLength(file); len >= 0) return len;
    return readClipLengthDecoding(file);
}

double readClipLengthDecoding(const std::string& file) {
    if (endsWith(file, ".opus")) {
        int err = 0;
        OggOpusFile* of = op_open_file(file.c_str(), &err);
        if (!of) return -1;
        ogg_int64_t total = op_pcm_total(of, -1);
        op_free(of);
        return total < 0 ? -1 : double(total) / 48000.0;
    }
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return -1;
    double len = ov_time_total(&vf, -1);
    ov_clear(&vf);
    return len < 0 ? -1 : len;
}

}  // namespace zb
