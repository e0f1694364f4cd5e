// Decodes a PNG from outside (a downloaded or stored icon) once, within a cap on its size, to
// learn whether it is safe to keep and draw: a small file may claim a picture of gigabytes, and a
// damaged body only shows when it is decoded. Nothing decoded is kept.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zb {

// The defaults fit an icon.
struct PictureCap {
    int maxWidth = 1024;                     // pixels
    int maxHeight = 1024;                    // pixels
    std::size_t maxDecodedBytes = 4u << 20;  // bytes of the picture as 8-bit RGBA
};

// True when the bytes are a PNG within the cap that decodes to its end; else false with why.
bool checkPicture(const std::vector<unsigned char>& bytes, const PictureCap& cap, std::string& why);
// The same for a file.
bool checkPictureFile(const std::string& file, const PictureCap& cap, std::string& why);

}  // namespace zb
