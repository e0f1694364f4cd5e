#include "platform/audio/audio_clip.h"

#include <cstring>
#include <fstream>
#include <vorbis/vorbisfile.h>

namespace zb {

namespace {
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
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return -1;
    double len = ov_time_total(&vf, -1);
    ov_clear(&vf);
    return len < 0 ? -1 : len;
}

}  // namespace zb
