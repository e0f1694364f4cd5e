/*
 * Turns extensionless resource paths into files under the configured roots and keeps the results
 * in one map per kind. A load looks in its map first, then searches the disk, checks the file and
 * stores the outcome. A null outcome is stored too, so a failed load is not tried again until its
 * entry is cleared. The language setting steers which files sounds and templates come from.
 * Problems are logged and come back as null, so callers must be ready for it.
 */
#include "platform/core/resources.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/content_file.h"
#include "platform/core/log.h"

namespace zb {

namespace fs = std::filesystem;

namespace {
// Width and height from a PNG's header; false when the file is not a PNG.
bool pngSize(const std::string& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[24];
    if (!in.read(reinterpret_cast<char*>(b), 24)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    for (int i = 0; i < 8; ++i)
        if (b[i] != sig[i]) return false;
    // PNG sizes are below 2^31; the header's bytes are read unsigned, so no size wraps negative.
    auto be = [&](int at) {
        return (unsigned(b[at]) << 24) | (unsigned(b[at + 1]) << 16) | (unsigned(b[at + 2]) << 8) | unsigned(b[at + 3]);
    };
    // The signature takes 8 bytes and the first chunk's length and type 8 more, so the width
    // starts at byte 16 and the height at 20. Both are big-endian: 00 00 02 80 reads as 640.
    unsigned uw = be(16), uh = be(20);
    if (uw == 0 || uh == 0 || uw > 0x7fffffffu || uh > 0x7fffffffu) return false;
    w = static_cast<int>(uw);
    h = static_cast<int>(uh);
    return true;
}
}  // namespace

// Whole parts between slashes are tested, so "a/../b" fails while "a..b" passes. A doubled or
// trailing slash only makes an empty part, which is allowed.
bool Resources::safePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == ".." || part == ".") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> Resources::locate(const std::vector<std::string>& roots, const std::string& path,
                                             const std::vector<std::string>& exts) const {
    if (!safePath(path)) return std::nullopt;
    // The root outranks the ending: with x.wav in the first root and x.ogg in the second, the .wav
    // is taken. The error_code overload turns a file system error into "not here" instead of an
    // exception.
    for (auto& root : roots)
        for (auto& ext : exts) {
            std::string f = root + "/" + path + ext;
            std::error_code ec;
            if (fs::is_regular_file(f, ec)) return f;
        }
    return std::nullopt;
}

// The kind is part of the key, so one path can be reported both as a picture and as a sound.
// clearCache leaves reported_ alone, so a reload does not repeat the warning.
void Resources::missing(const std::string& kind, const std::string& path) {
    if (reported_.insert(kind + ":" + path).second) log_.warn("resources: no " + kind + " '" + path + "'");
}

std::shared_ptr<const Texture> Resources::texture(const std::string& path) {
    if (path.empty()) return nullptr;
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    auto file = locate(roots_, path, {".png"});
    std::shared_ptr<Texture> t;
    if (file) {
        t = std::make_shared<Texture>();
        t->path = path;
        t->file = *file;
        if (!pngSize(*file, t->width, t->height)) {
            log_.error("resources: '" + *file + "' is not a PNG picture");
            t.reset();
        } else if (t->width > kMaxPictureSide || t->height > kMaxPictureSide ||
                   static_cast<long long>(t->width) * t->height > kMaxPicturePixels) {
            // A 4096x4096 picture passes the side limit, but its 16777216 pixels are over the
            // 8388608 allowed in all, so it is refused.
            log_.error("resources: '" + *file + "' is " + std::to_string(t->width) + "x" + std::to_string(t->height) +
                       ", over the limit of " + std::to_string(kMaxPictureSide) + " pixels a side and " +
                       std::to_string(kMaxPicturePixels) + " in all; not loaded");
            t.reset();
        }
    } else {
        missing("picture", path);
    }
    // Stored before the listener runs, so a listener that asks for the same path gets this entry
    // instead of loading again. A picture dropped from the cache and loaded later is announced
    // again.
    textures_[path] = t;
    if (t && textureListener_) textureListener_(*t);
    return t;
}

std::shared_ptr<const AudioClip> Resources::clip(const std::string& path) {
    if (path.empty()) return nullptr;
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    auto file = clipFile(path);
    // The insert comes last in the condition, so a path is marked as reported only when the
    // fallback really happened.
    if (file && !language_.empty() && spoken(path) && !locate(roots_, language_ + "/" + path, {".ogg", ".opus", ".wav"}) &&
        reported_.insert("language:" + path).second)
        log_.warn("resources: no " + language_ + " voice '" + path + "', English played");
    std::shared_ptr<AudioClip> c;
    if (file) {
        c = std::make_shared<AudioClip>();
        c->path = path;
        c->file = *file;
        c->length = readClipLength(*file);
        if (c->length < 0) {
            log_.error("resources: '" + *file + "' is not a readable sound");
            c.reset();
        }
    } else {
        missing("sound", path);
    }
    clips_[path] = c;
    if (c && clipListener_) clipListener_(*c);
    return c;
}

std::optional<std::string> Resources::templateFile(const std::string& path) const {
    std::vector<std::string> exts{std::begin(kContentFileEndings), std::end(kContentFileEndings)};
    if (!language_.empty() && !languageTemplateRoots_.empty()) {
        std::vector<std::string> roots;
        // With language "de", root "lang" and path "Quiz/Words" this looks for
        // lang/de/templates/Quiz/Words plus each ending.
        for (auto& r : languageTemplateRoots_) roots.push_back(r + "/" + language_ + "/templates");
        if (auto f = locate(roots, path, exts)) return f;
    }
    return locate(templateRoots_, path, exts);
}

// The returned pointer belongs to templates_ and dies with clearCache, which the root setters also
// call. Adding other templates does not move it, since each Value has its own allocation.
const Value* Resources::templateData(const std::string& path, std::string* fileOut) {
    // Kept apart by language: a template a language has its own of is another file.
    const std::string key = language_.empty() ? path : language_ + ":" + path;
    if (auto it = templates_.find(key); it != templates_.end()) {
        if (fileOut) *fileOut = it->second.first;
        return it->second.second.get();
    }
    auto file = templateFile(path);
    std::unique_ptr<Value> v;
    if (file) {
        v = std::make_unique<Value>();
        std::string text, err;
        if (std::string other = otherContentForm(*file); !other.empty()) noteBothForms(*file, other);
        if (!readContentFile(*file, text, err) || !parseJson(text, *v, err)) {
            log_.error("resources: template " + *file + ": " + err);
            v.reset();
        }
    } else {
        missing("template", path);
    }
    // The file name is kept even when parsing failed, so fileOut still names the broken file; it
    // is empty when none was found.
    auto& slot = templates_[key];
    slot.first = file.value_or("");
    slot.second = std::move(v);
    if (fileOut) *fileOut = slot.first;
    return slot.second.get();
}

void Resources::noteBothForms(const std::string& used, const std::string& other) {
    if (reported_.insert("both:" + used).second)
        log_.warn("resources: both '" + used + "' and '" + other + "' are there; '" + used +
                  "' is read (the source form wins)");
}

void Resources::setSpokenLanguage(std::string folder, std::vector<std::string> spokenPrefixes) {
    language_ = std::move(folder);
    spokenPrefixes_ = std::move(spokenPrefixes);
    // Clips are cached by path alone, so entries from the former language must go. Templates can
    // stay, as their keys carry the language.
    clips_.clear();
}

// A plain text prefix, not a folder match: "Voice" also covers "Voices/a".
bool Resources::spoken(const std::string& path) const {
    for (auto& p : spokenPrefixes_)
        if (path.compare(0, p.size(), p) == 0) return true;
    return false;
}

std::optional<std::string> Resources::clipFile(const std::string& path) const {
    static const std::vector<std::string> exts{".ogg", ".opus", ".wav"};
    if (!language_.empty() && spoken(path))
        if (auto f = locate(roots_, language_ + "/" + path, exts)) return f;
    return locate(roots_, path, exts);
}

// These checks go to the disk on each call and neither fill the cache nor log. A file that is
// there may still be refused when loaded.
bool Resources::hasTexture(const std::string& path) const { return locate(roots_, path, {".png"}).has_value(); }
bool Resources::hasClip(const std::string& path) const {
    return locate(roots_, path, {".ogg", ".opus", ".wav"}).has_value();
}
bool Resources::hasTemplate(const std::string& path) const { return templateFile(path).has_value(); }

void Resources::releaseUnused() {
    // A count of 1 means only this map holds the entry. Null entries stay, so known failures are
    // not searched for again, and templates are left alone because their raw pointers carry no
    // count.
    std::erase_if(textures_, [](auto& e) { return e.second && e.second.use_count() == 1; });
    std::erase_if(clips_, [](auto& e) { return e.second && e.second.use_count() == 1; });
}

void Resources::clearCache() {
    textures_.clear();
    clips_.clear();
    templates_.clear();
}

}  // namespace zb
