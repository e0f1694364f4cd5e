/*
 * Finds and reads scene and template files by trying the known endings in order and by looking at
 * a file's first bytes to decide whether to inflate it. Lookups answer with an empty string when
 * nothing fits. Reading answers false with a reason that leaves out the file name, so the caller
 * has to add it.
 */
#include "platform/core/content_file.h"

#include <zlib.h>

#include <fstream>
#include <iterator>

namespace zb {

namespace {
// The name must be longer than the ending, so a file called just ".json" does not match and a stem
// is never empty.
bool endsWith(const std::string& s, const std::string& end) {
    return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// No scene or template comes near this; a damaged or hostile file that inflates past it is
// refused before it takes the memory.
constexpr size_t kMaxInflated = 64u << 20;

bool inflateGzip(const std::string& packed, std::string& text, std::string& why) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // wrapper.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        why = "cannot start inflating";
        return false;
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    text.clear();
    char chunk[64 * 1024];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        text.append(chunk, sizeof chunk - z.avail_out);
        // Tested after each chunk, so the text passes the limit by 64 KB at most before the loop
        // stops.
        if (text.size() > kMaxInflated) {
            rc = Z_MEM_ERROR;
            break;
        }
        // With the input used up and room left in the chunk, no more can come. A full chunk may
        // leave output waiting inside zlib, so that case goes round again.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) break;  // cut short
    }
    inflateEnd(&z);
    if (rc == Z_STREAM_END) return true;
    why = text.size() > kMaxInflated ? "inflates past " + std::to_string(kMaxInflated >> 20) + " MB"
                                     : "its compressed data is damaged or cut short";
    text.clear();
    return false;
}
}  // namespace

std::string contentFileStem(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    // "Menu.json.gz" does not end in ".json", so it falls to the second ending: 12 characters less
    // 8 leave "Menu".
    for (const char* end : kContentFileEndings)
        if (endsWith(name, end)) return name.substr(0, name.size() - std::string(end).size());
    return {};
}

std::string findContentFile(const std::string& folder, const std::string& name) {
    std::error_code ec;
    for (const char* end : kContentFileEndings) {
        std::string f = folder + "/" + name + end;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}

std::string otherContentForm(const std::string& file) {
    std::filesystem::path path(file);
    std::string stem = contentFileStem(path);
    if (stem.empty()) return {};
    std::error_code ec;
    for (const char* end : kContentFileEndings) {
        std::filesystem::path other = path.parent_path() / (stem + end);
        if (other.filename() != path.filename() && std::filesystem::is_regular_file(other, ec)) return other.string();
    }
    return {};
}

bool readContentFile(const std::string& file, std::string& text, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot be read";
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        why = "cannot be read";
        return false;
    }
    // A file shorter than two bytes cannot hold the gzip mark and is passed on as plain text.
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f && static_cast<unsigned char>(bytes[1]) == 0x8b)
        return inflateGzip(bytes, text, why);
    text = std::move(bytes);
    return true;
}

}  // namespace zb
