#include "online/more_apps_files.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/data_folder.h"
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

// What the picture check found for a stored icon, valid as long as the file's size and time are
// the same: a page built again (or opened again in one run) does not decode it again.
struct CheckedIcon {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
    bool ok = false;
    std::string why;
};

std::map<std::string, CheckedIcon>& checkedIcons() {
    static std::map<std::string, CheckedIcon> checked;
    return checked;
}

int& iconChecksRun() {
    static int n = 0;
    return n;
}

bool storedIconSafe(const std::string& file, std::string& why) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    auto time = std::filesystem::last_write_time(file, ec);
    if (ec) {
        why = "cannot read '" + file + "'";
        return false;
    }
    auto& memo = checkedIcons();
    if (auto it = memo.find(file); it != memo.end() && it->second.size == size && it->second.time == time) {
        why = it->second.why;
        return it->second.ok;
    }
    ++iconChecksRun();
    CheckedIcon c{size, time, zb::checkPictureFile(file, zb::WebLimits{}.picture, why), why};
    memo[file] = c;
    return c.ok;
}

}  // namespace

const zb::DataFolder& folder(zb::Engine& engine) {
    const zb::DataFolder& cache = engine.cacheFolder();
    return cache.root().empty() ? engine.dataFolder() : cache;
}

namespace {

// The page's files as earlier versions kept them, in the data folder: moved to the cache folder
// the first time the page starts with one (or dropped when the cache already has its own).
void moveFromDataFolder(zb::Engine& engine) {
    namespace fs = std::filesystem;
    const std::string oldDir = engine.dataFolder().path(kFolder), newDir = folder(engine).path(kFolder);
    std::error_code ec;
    if (oldDir.empty() || newDir.empty() || !fs::is_directory(oldDir, ec) || fs::equivalent(oldDir, newDir, ec)) return;
    if (fs::exists(newDir, ec)) {
        fs::remove_all(oldDir, ec);
        return;
    }
    zb::createFolders(fs::path(newDir).parent_path().string());
    fs::rename(oldDir, newDir, ec);
    if (ec) {  // another file system: copy, then remove
        ec.clear();
        fs::copy(oldDir, newDir, fs::copy_options::recursive, ec);
        if (!ec) fs::remove_all(oldDir, ec);
    }
    if (ec) engine.log().warn("MoreAppsPage: could not move '" + oldDir + "' to '" + newDir + "': " + ec.message());
    else engine.log().info("MoreAppsPage: stored files moved from '" + oldDir + "' to the cache folder '" + newDir + "'");
}

}  // namespace

void prepareFolder(zb::Engine& engine) {
    moveFromDataFolder(engine);
    std::string dir = folder(engine).path(kFolder);
    if (dir.empty()) return;
    if (int n = zb::removeStaleTemporariesIn(dir))
        engine.log().info("MoreAppsPage: removed " + std::to_string(n) + " unfinished writes");
}

int storedIconChecks() { return iconChecksRun(); }

void rememberCheckedIcon(zb::Engine& engine, int index) {
    std::string file = folder(engine).path(iconFileName(index));
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    auto time = std::filesystem::last_write_time(file, ec);
    if (!ec) checkedIcons()[file] = CheckedIcon{size, time, true, ""};
}

std::string settingsFileName() {
    // Appended to a string with room for both: GCC 12's link-time optimiser takes the plain
    // sum of the two for a read past the first's short buffer (-Wstringop-overread).
    std::string name;
    name.reserve(64);
    name += kFolder;
    name += "/descriptor.json";
    return name;
}

std::string iconFileName(int index) { return std::string(kFolder) + "/icon_" + std::to_string(index) + ".png"; }

bool isPngIcon(const std::vector<unsigned char>& bytes) {
    int w = 0, h = 0;
    return bytes.size() <= kMaxIconBytes && pngHeader(bytes.data(), bytes.size(), w, h);
}

std::shared_ptr<const zb::Texture> loadIcon(zb::Engine& engine, int index) {
    std::string name = iconFileName(index);
    std::string file = folder(engine).path(name);
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    unsigned char head[kHeaderBytes] = {};
    if (!in.read(reinterpret_cast<char*>(head), kHeaderBytes)) return nullptr;
    auto t = std::make_shared<zb::Texture>();
    if (!pngHeader(head, kHeaderBytes, t->width, t->height)) return nullptr;
    // A stored file is from outside too: it is drawn only when it decodes within the icon cap.
    std::string why;
    if (!storedIconSafe(file, why)) {
        engine.log().warn("MoreAppsPage: stored icon " + std::to_string(index) + " refused: " + why);
        return nullptr;
    }
    t->path = "data:" + name;
    t->file = file;
    return t;
}

}  // namespace moreapps
