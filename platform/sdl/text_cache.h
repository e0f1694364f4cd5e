// Label text as SDL textures, rendered with SDL_ttf in Andika (DejaVu Sans when Andika is
// missing), wrapped to a box width and aligned, cached per text, pixel size, colour (alpha is
// applied when drawing), wrap width and alignment. One font is opened and set to each pixel size
// as a label needs it (a font per size holds its own copy of the font's tables, about 170 KB).
// An entry not drawn for two seconds is dropped, and while the rendered text holds more than a
// budget the entries drawn longest ago are too (never one drawn in this frame or the last), so
// a scene's labels go soon after the scene. The renderer is never asked to lay out more than a
// bound of text, smaller the larger the pixel size, so one text cannot stall a frame or take
// more than a bounded picture.
#pragma once
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/log.h"
#include "platform/ui/draw_list.h"

namespace zb::sdl {

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // with a renderer
        SDL_Surface* surface = nullptr;  // without one: ARGB8888, premultiplied, for the CPU compositor
        int w = 0, h = 0;
        unsigned long long lastUsed = 0;
        unsigned long long serial = 0;  // of surface (pixels_serial.h)
    };

    // renderer null: entries are surfaces for drawing on the CPU.
    TextCache(SDL_Renderer* renderer, Log* log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The rendered text in its colour, or null when the text is empty or cannot be rendered.
    // wrapWidth 0 breaks lines only at newlines.
    const Entry* get(const std::string& text, int pixelSize, SDL_Color rgb, int wrapWidth, TextAlign align);
    // The most of a text get() lays out at a pixel size (bytes, cut on a character boundary):
    // kMaxTextBytes, and fewer where the glyphs are so large that the picture would pass about
    // kMaxTextPixels.
    static constexpr size_t kMaxTextBytes = 1024;
    static constexpr size_t kMaxTextPixels = 8u << 20;
    static size_t maxTextBytes(int pixelSize);
    // Bytes of text handed to the font renderer so far (the work text has cost).
    unsigned long long laidOutBytes() const { return laidOut_; }
    // Whether that text is rendered already (or known to fail): get() would be quick.
    bool has(const std::string& text, int pixelSize, SDL_Color rgb, int wrapWidth, TextAlign align) const;
    // Called once per frame: forgets entries unused for some frames when the cache is big.
    void endFrame();
    size_t size() const { return entries_.size(); }
    // Bytes of rendered text held, and the budget above which unused entries are dropped.
    size_t bytes() const { return bytes_; }
    static constexpr size_t kKeepBytes = 1 << 20;
    // Frames an entry is kept without being drawn, whatever the budget.
    static constexpr unsigned long long kUnusedFrames = 120;

    // The font file: Andika Regular, else DejaVu Sans; empty when neither is installed.
    static std::string findFontFile();

private:
    using Key = std::tuple<std::string, int, Uint32, int, int>;
    void drop(std::map<Key, Entry>::iterator it);
    TTF_Font* font(int pixelSize);
    static void release(Entry& e);

    SDL_Renderer* renderer_;
    Log* log_;
    bool ttfReady_ = false;
    bool fontFailed_ = false;
    std::string fontFile_;
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;  // the pixel size font_ is set to
    std::map<Key, Entry> entries_;
    size_t bytes_ = 0;  // of the rendered entries' pixels
    unsigned long long frame_ = 0;
    unsigned long long laidOut_ = 0;
};

}  // namespace zb::sdl
