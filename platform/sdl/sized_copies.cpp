// Copies of pictures at the size they are shown (see sized_copies.h).
#include "platform/sdl/sized_copies.h"

namespace zb::sdl {

namespace {

// Keeps textures already stretched to the size a picture is shown at, keyed by the picture's
// address, width and height. In a frame, beginFrame() sets the frame number and budget, note()
// counts requests and makes copies that are due, find() hands them to the drawing, and
// forgetUnused() drops stale entries. pixels_ is the sum of w x h over entries that have a copy,
// so entries must leave through drop().
constexpr int kAfterFrames = 2;  // asked for this often: worth a copy
constexpr unsigned long long kUnusedFrames = 120;
constexpr long long kMinPixels = 24 * 24;  // smaller ones stretch cheaply enough
constexpr int kMaxSide = 8192;
constexpr size_t kMaxEntries = 1024;     // sizes seen once (a picture growing) are not kept beyond this
constexpr long long kBudgetScreens = 4;  // all copies together: four outputs' worth of pixels

}  // namespace

SizedCopies::SizedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}

SizedCopies::~SizedCopies() { clear(); }

void SizedCopies::drop(std::map<Key, Entry>::iterator it) {
    if (it->second.copy) {
        pixels_ -= (long long)std::get<1>(it->first) * std::get<2>(it->first);
        SDL_DestroyTexture(it->second.copy);
    }
    entries_.erase(it);
}

void SizedCopies::clear() {
    while (!entries_.empty()) drop(entries_.begin());
}

void SizedCopies::beginFrame(int outW, int outH) {
    ++frame_;
    // For a 1280 x 720 output this is 4 * 1280 * 720 = 3,686,400 pixels. The long long constant
    // comes first, so the product is computed in 64 bits.
    budget_ = kBudgetScreens * outW * outH;
}

void SizedCopies::note(const std::shared_ptr<const Texture>& picture, SDL_Texture* tex, int w, int h) {
    if (!working_ || !picture || !tex || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return;
    if ((long long)w * h < kMinPixels) return;
    int tw = 0, th = 0;
    Uint32 format = 0;
    if (SDL_QueryTexture(tex, &format, nullptr, &tw, &th) != 0 || (tw == w && th == h)) return;
    Key key{picture.get(), w, h};
    auto it = entries_.find(key);
    // The key holds a bare address, which can be reused once a picture is freed; the weak pointer
    // tells the two apart.
    if (it != entries_.end() && it->second.picture.lock() != picture) {  // another picture at that address
        drop(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        if (entries_.size() >= kMaxEntries) return;
        it = entries_.emplace(key, Entry{picture}).first;
    }
    Entry& e = it->second;
    // Several notes in one frame count once. beginFrame() must have run, so that frame_ is at
    // least 1 and differs from a new entry's last of 0.
    if (e.last != frame_) {
        e.last = frame_;
        ++e.frames;
    }
    if (e.copy || e.frames < kAfterFrames) return;
    // The entry keeps its count, so a later note tries again once there is room.
    if (pixels_ + (long long)w * h > budget_) return;
    // Drawn with the renderer itself, between frames' drawing: stretched once, smoothly.
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(tex, &mode);
    Uint8 alpha = 255, r = 255, g = 255, b = 255;
    SDL_GetTextureAlphaMod(tex, &alpha);
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    // The copy must hold the plain pixels: tint and alpha would otherwise be baked in, and
    // blending would mix in the new texture's undefined contents.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    bool ok = SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, tex, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureBlendMode(tex, mode);
    SDL_SetTextureAlphaMod(tex, alpha);
    SDL_SetTextureColorMod(tex, r, g, b);
    if (!ok) {
        SDL_DestroyTexture(copy);
        // Stays false for the life of this object, so note() returns at once from now on.
        working_ = false;  // this renderer cannot: stretch as before
        clear();
        return;
    }
    SDL_SetTextureBlendMode(copy, mode);
    e.copy = copy;
    pixels_ += (long long)w * h;
    ++made_;
}

SDL_Texture* SizedCopies::find(const std::shared_ptr<const Texture>& picture, int w, int h) const {
    auto it = entries_.find(Key{picture.get(), w, h});
    if (it == entries_.end() || !it->second.copy || it->second.picture.lock() != picture) return nullptr;
    return it->second.copy;
}

void SizedCopies::forgetUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken first because drop() erases the entry and invalidates its iterator.
        auto next = std::next(it);
        // An entry last asked for in frame 100 goes in frame 221, the first for which 100 + 120 <
        // frame_.
        if (it->second.picture.expired() || it->second.last + kUnusedFrames < frame_) drop(it);
        it = next;
    }
}

}  // namespace zb::sdl
