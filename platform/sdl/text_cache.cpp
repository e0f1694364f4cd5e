// Rendering and caching label text (see text_cache.h).
#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/core/text_cut.h"
#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/pixels_serial.h"
#include "platform/sdl/sdl_log.h"

namespace zb::sdl {

namespace {
constexpr size_t kKeepEntries = 256;  // beyond this (or kKeepBytes) the least recently drawn go
}  // namespace

// When SDL_ttf does not start, ttfReady_ stays false and the cache still works as an object:
// font() returns null, so get() does too, and has() answers true so that nobody waits for a text
// that will not come.
TextCache::TextCache(SDL_Renderer* renderer, Log* log) : renderer_(renderer), log_(log) {
    if (TTF_Init() == 0) ttfReady_ = true;
    else logLine(log_, LogLevel::Error, std::string("text: SDL_ttf does not start: ") + TTF_GetError());
    fontFile_ = findFontFile();
}

// Leaves bytes_ alone; drop() does that accounting, and the destructor needs none. Both pointers
// are cleared, so a second call on the same entry does nothing.
void TextCache::release(Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.surface) SDL_FreeSurface(e.surface);
    e.texture = nullptr;
    e.surface = nullptr;
}

// The font is closed before TTF_Quit, which ends the library it belongs to. Textures belong to
// renderer_, and SDL_DestroyRenderer frees them as well, so the cache has to be destroyed before
// its renderer.
TextCache::~TextCache() {
    for (auto& [key, e] : entries_) release(e);
    if (font_) TTF_CloseFont(font_);
    if (ttfReady_) TTF_Quit();
}

std::string TextCache::findFontFile() {
    namespace fs = std::filesystem;
    std::vector<std::string> candidates = {
        "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
        "/usr/share/fonts/truetype/andika/Andika-R.ttf",
    };
    // With an error_code, a folder or file that does not exist reads as false here instead of
    // throwing.
    std::error_code ec;
    for (auto& dir : {"/usr/share/fonts/truetype/andika", "/usr/share/fonts/andika"}) {
        if (!fs::is_directory(dir, ec)) continue;
        // Directory order is unspecified, so the two exact names stand ahead of whatever other
        // .ttf files turn up.
        for (auto& f : fs::directory_iterator(dir, ec))
            if (f.path().extension() == ".ttf") candidates.push_back(f.path().string());
    }
    candidates.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    for (auto& c : candidates)
        if (fs::is_regular_file(c, ec)) return c;
    return {};
}

// fontFailed_ is final: once no font is found or it does not open, later calls return null without
// logging again. A size that cannot be set is not final and is tried again at the next call.
TTF_Font* TextCache::font(int pixelSize) {
    if (!ttfReady_ || fontFailed_) return nullptr;
    if (font_ && fontSize_ == pixelSize) return font_;
    if (fontFile_.empty()) {
        fontFailed_ = true;
        logLine(log_, LogLevel::Error, "text: no font found (install fonts-sil-andika); labels are not drawn");
        return nullptr;
    }
    if (!font_) {
        font_ = TTF_OpenFont(fontFile_.c_str(), pixelSize);
        if (!font_) {
            fontFailed_ = true;
            logLine(log_, LogLevel::Error, "text: font " + fontFile_ + " cannot be opened: " + TTF_GetError());
            return nullptr;
        }
    } else if (TTF_SetFontSize(font_, pixelSize) != 0) {
        logLine(log_, LogLevel::Warning,
                "text: font size " + std::to_string(pixelSize) + " cannot be set: " + TTF_GetError());
        // get() refuses sizes below 1, so 0 matches no request and forces TTF_SetFontSize next
        // time.
        fontSize_ = 0;  // its size is unknown now: set again next time
        return nullptr;
    }
    fontSize_ = pixelSize;
    return font_;
}

// Counts each byte as a glyph of px by px pixels. At 32 pixels 8388608 / 1024 gives 8192, so the
// cap of 1024 holds; at 128 pixels 8388608 / 16384 gives 512. Very large sizes divide to 0 and are
// raised to 1. The square is taken in size_t, as it could overflow an int.
size_t TextCache::maxTextBytes(int pixelSize) {
    const size_t px = size_t(std::max(pixelSize, 1));
    return std::max<size_t>(1, std::min(kMaxTextBytes, kMaxTextPixels / (px * px)));
}

namespace {
// The part of a text the renderer is asked for (see TextCache::maxTextBytes).
std::string bounded(const std::string& text, int pixelSize) {
    return text.substr(0, utf8PrefixBytes(text, TextCache::maxTextBytes(pixelSize)));
}
}  // namespace

// Builds its key exactly as get() does, and the two must stay alike or has() would miss entries
// that exist. It does not touch lastUsed, so asking does not keep an entry alive.
bool TextCache::has(const std::string& whole, int pixelSize, SDL_Color rgb, int wrapWidth, TextAlign align) const {
    if (!ttfReady_ || fontFailed_) return true;  // nothing to wait for
    Uint32 colour = (Uint32(rgb.r) << 16) | (Uint32(rgb.g) << 8) | Uint32(rgb.b);
    return entries_.count(Key{bounded(whole, pixelSize), pixelSize, colour, wrapWidth, static_cast<int>(align)}) > 0;
}

// The pointer returned is into entries_. Map nodes do not move when others are added or erased, so
// it holds until endFrame() drops that entry; callers must not keep it across frames.
const TextCache::Entry* TextCache::get(const std::string& whole, int pixelSize, SDL_Color rgb, int wrapWidth,
                                       TextAlign align) {
    if (whole.empty() || pixelSize < 1) return nullptr;
    // The key holds the cut text, so long texts that differ only past the cut share one entry.
    const std::string text = bounded(whole, pixelSize);
    if (text.empty()) return nullptr;
    Uint32 colour = (Uint32(rgb.r) << 16) | (Uint32(rgb.g) << 8) | Uint32(rgb.b);
    Key key{text, pixelSize, colour, wrapWidth, static_cast<int>(align)};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        // An entry with neither texture nor surface marks a text that failed to render earlier.
        return it->second.texture || it->second.surface ? &it->second : nullptr;
    }
    TTF_Font* f = font(pixelSize);
    if (!f) return nullptr;
    // Alignment is a setting of the one shared font, so it is set again before each rendering;
    // otherwise the previous label's would apply.
    TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Color c{rgb.r, rgb.g, rgb.b, 255};
    laidOut_ += text.size();
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), c, Uint32(wrapWidth > 0 ? wrapWidth : 0));
    if (!s) {
        logLine(log_, LogLevel::Warning, "text \"" + text + "\" cannot be rendered: " + TTF_GetError());
        Entry failed;
        failed.lastUsed = frame_;
        // Its width and height are 0, so it adds nothing to bytes_.
        entries_[key] = failed;  // do not try again every frame
        return nullptr;
    }
    Entry e;
    e.w = s->w;
    e.h = s->h;
    e.lastUsed = frame_;
    if (!renderer_) {
        SDL_Surface* argb =
            s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        // The conversion makes a new surface, but when the format already fits, argb is s itself
        // and must not be freed here.
        if (argb != s) SDL_FreeSurface(s);
        if (!argb) {
            logLine(log_, LogLevel::Warning, std::string("text surface: ") + SDL_GetError());
            // No entry is stored on this path, so the next call renders the text again.
            return nullptr;
        }
        premultiplyAlpha(argb);
        e.surface = argb;
        e.serial = nextPixelsSerial();
        // Four bytes a pixel: a 200 x 40 label counts 32000. drop() subtracts the same product, so
        // w and h must not change while the entry is in the map.
        bytes_ += size_t(e.w) * size_t(e.h) * 4;
        return &(entries_[key] = e);
    }
    e.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!e.texture) {
        logLine(log_, LogLevel::Warning, std::string("text texture: ") + SDL_GetError());
        return nullptr;
    }
    bytes_ += size_t(e.w) * size_t(e.h) * 4;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    return &(entries_[key] = e);
}

// Invalidates the iterator and any pointer get() returned for this entry.
void TextCache::drop(std::map<Key, Entry>::iterator it) {
    bytes_ -= size_t(it->second.w) * size_t(it->second.h) * 4;
    release(it->second);
    entries_.erase(it);
}

void TextCache::endFrame() {
    ++frame_;
    // Entries not drawn for a while go (a text that failed stays, so it is not tried again);
    // above the budget, the ones drawn longest ago go first. One drawn in this frame or the last
    // is still on screen (or being drawn: its surface is in the frame's pieces).
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken before drop() erases it, which would leave nothing to step on from.
        auto next = std::next(it);
        // A text last drawn in frame 10 goes when frame_ reaches 131, as 10 + 120 < 131.
        if (it->second.lastUsed + kUnusedFrames < frame_ && (it->second.texture || it->second.surface)) drop(it);
        it = next;
    }
    if (entries_.size() <= kKeepEntries && bytes_ <= kKeepBytes) return;
    std::vector<std::map<Key, Entry>::iterator> old;
    // Drawn in frame 10, an entry can go from frame_ 13 on. Failed entries are candidates here
    // too, since they count towards kKeepEntries. If everything was drawn recently the list is
    // empty and the cache stays over budget.
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.lastUsed + 2 < frame_) old.push_back(it);
    // Sorting iterators is enough: erasing from a map leaves those to other entries valid.
    std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : old) {
        if (entries_.size() <= kKeepEntries && bytes_ <= kKeepBytes) break;
        drop(it);
    }
}

}  // namespace zb::sdl
