// A decoded-on-demand sound: its resource path, file and length in seconds. The backend keeps
// its own decoded data in `backendData`.
#pragma once
#include <memory>
#include <string>

namespace zb {

struct AudioClip {
    std::string path;   // resource path, e.g. "Lines/Alphabet/a"
    std::string file;   // file on disk
    double length = 0;  // seconds
    mutable std::shared_ptr<void> backendData;
};

// Reads a clip's length from an Ogg Vorbis, Ogg Opus (.opus) or WAV file; negative when it cannot
// be read.
double readClipLength(const std::string& file);
// The same for Ogg Vorbis and Opus, read by opening the decoder (the slow way, for files whose pages do not say).
double readClipLengthDecoding(const std::string& file);

}  // namespace zb
