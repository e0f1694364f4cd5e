// Resources addressed by path without extension under the content roots: pictures (PNG),
// sounds (OGG or WAV) and templates (JSON). Loads are cached; a missing resource is logged
// once and reads as empty.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/value.h"

namespace zb {

class Log;

struct Texture {
    std::string path;           // resource path
    std::string file;           // file on disk
    int width = 0, height = 0;  // pixels
    mutable std::shared_ptr<void> backendData;
};

class Resources {
public:
    explicit Resources(Log& log) : log_(log) {}
    // Roots are searched in order, so a studio folder placed first overrides built content.
    void setRoots(std::vector<std::string> roots) {
        roots_ = std::move(roots);
        clearCache();
    }
    void setTemplateRoots(std::vector<std::string> roots) {
        templateRoots_ = std::move(roots);
        clearCache();
    }
    // Folders of language folders: with a language set, <root>/<language>/templates/<path> is
    // taken before the template roots' own (a word game's words in that language).
    void setLanguageTemplateRoots(std::vector<std::string> roots) {
        languageTemplateRoots_ = std::move(roots);
        clearCache();
    }
    const std::vector<std::string>& roots() const { return roots_; }

    // A picture whose header passes either limit is refused (logged) and reads as missing, so a
    // picture bomb dropped into the content never gets its pixels' memory. The content build's
    // check (tests/content/check_content.py) holds the built pictures to the same two.
    static constexpr int kMaxPictureSide = 4096;                   // pixels
    static constexpr long long kMaxPicturePixels = 4096LL * 2048;  // pixels in all
    std::shared_ptr<const Texture> texture(const std::string& path);
    // A sound under one of the spoken prefixes is taken from the language folder when a
    // language is set and the folder has it (<root>/<folder>/<path>), else the English one,
    // the fallback logged once.
    std::shared_ptr<const AudioClip> clip(const std::string& path);
    void setSpokenLanguage(std::string folder, std::vector<std::string> spokenPrefixes);
    const std::string& spokenLanguage() const { return language_; }
    // The file a sound's path plays from in the language set (English where it lacks one).
    std::optional<std::string> clipFile(const std::string& path) const;
    bool spoken(const std::string& path) const;
    const Value* templateData(const std::string& path, std::string* fileOut = nullptr);
    std::optional<std::string> templateFile(const std::string& path) const;

    // Told of each picture found for the first time (on the thread that asked for it), so a
    // backend can start decoding it in the background.
    void setTextureListener(std::function<void(const Texture&)> listener) { textureListener_ = std::move(listener); }
    // The same for each sound found for the first time.
    void setClipListener(std::function<void(const AudioClip&)> listener) { clipListener_ = std::move(listener); }

    bool hasTexture(const std::string& path) const;
    bool hasClip(const std::string& path) const;
    bool hasTemplate(const std::string& path) const;
    bool exists(const std::string& path) const { return hasTexture(path) || hasClip(path) || hasTemplate(path); }
    void clearCache();
    // Forgets cached pictures and sounds nothing holds any more (after a scene change), so a
    // whole cycle of scenes never keeps every scene's pictures decoded at once.
    void releaseUnused();
    // Logs, once per file, that a folder holds both forms of a scene or template file and which
    // one is read (`used`; `other` is left unread).
    void noteBothForms(const std::string& used, const std::string& other);
    // A resource path never leaves the roots: no "..", no absolute path, no backslash.
    static bool safePath(const std::string& path);

private:
    std::optional<std::string> locate(const std::vector<std::string>& roots, const std::string& path,
                                      const std::vector<std::string>& exts) const;
    void missing(const std::string& kind, const std::string& path);
    Log& log_;
    std::vector<std::string> roots_, templateRoots_;
    std::string language_;
    std::vector<std::string> spokenPrefixes_, languageTemplateRoots_;
    std::map<std::string, std::shared_ptr<const Texture>> textures_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::map<std::string, std::pair<std::string, std::unique_ptr<Value>>> templates_;
    std::set<std::string> reported_;
    std::function<void(const Texture&)> textureListener_;
    std::function<void(const AudioClip&)> clipListener_;
};

}  // namespace zb
