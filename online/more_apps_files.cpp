#include "online/more_apps_files.h"

#include <cstring>
#include <fstream>

#include "platform/core/picture_check.h"
#include "platform/native/web.h"

#include "platform/core/engine.h"

namespace moreapps {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kHeaderBytes = 24;  // signature, IHDR length and tag, width, height

unsigned readBigEndian(const unsigned char* p) {
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
}

// Width and height from a PNG header; false when it is not one.
bool pngHeader(const unsigned char* p, std::size_t n, int& w, int& h) {
    if (n < kHeaderBytes || std::memcmp(p, kPngSignature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
    unsigned width = readBigEndian(p + 16), height = readBigEndian(p + 20);
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return false;
    w = static_cast<int>(width);
    h = static_cast<int>(height);
    return true;
}

}  // namespace

std::string settingsFileName() { return "MoreApps/descriptor.json"; }

std::string iconFileName(int index) { return "MoreApps/icon_" + std::to_string(index) + ".png"; }

bool isPngIcon(const std::vector<unsigned char>& bytes) {
    int w = 0, h = 0;
    return bytes.size() <= kMaxIconBytes && pngHeader(bytes.data(), bytes.size(), w, h);
}

std::shared_ptr<const zb::Texture> loadIcon(zb::Engine& engine, int index) {
    std::string name = iconFileName(index);
    std::string file = engine.dataFolder().path(name);
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    unsigned char head[kHeaderBytes] = {};
    if (!in.read(reinterpret_cast<char*>(head), kHeaderBytes)) return nullptr;
    auto t = std::make_shared<zb::Texture>();
    if (!pngHeader(head, kHeaderBytes, t->width, t->height)) return nullptr;
    // A stored file is from outside too: it is drawn only when it decodes within the icon cap.
    std::string why;
    if (!zb::checkPictureFile(file, zb::WebLimits{}.picture, why)) {
        engine.log().warn("MoreAppsPage: stored icon " + std::to_string(index) + " refused: " + why);
        return nullptr;
    }
    t->path = "data:" + name;
    t->file = file;
    return t;
}

}  // namespace moreapps
