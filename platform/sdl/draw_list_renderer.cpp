// Drawing a frame's items (see draw_list_renderer.h).
#include "platform/sdl/draw_list_renderer.h"

#include <algorithm>
#include <cmath>

namespace zb::sdl {

namespace {

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_RendererFlip flipOf(const DrawItem& item) {
    int flip = SDL_FLIP_NONE;
    if (item.scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (item.scaleY < 0) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}

constexpr int kMaxTextPixels = 400;  // larger labels are drawn scaled up from this size
constexpr int kSizedMinPixels = 256 * 256;  // smaller pictures stretch cheaply enough
constexpr int kSizedAfterFrames = 2;        // at one size this long: worth a copy
constexpr size_t kSizedMax = 16;

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, Log* log, PictureDecoder* decoder)
    : renderer_(renderer), log_(log), pictures_(renderer, log, decoder), texts_(renderer, log) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
                (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

DrawListRenderer::~DrawListRenderer() { forgetSized(true); }

void DrawListRenderer::forgetSized(bool all) {
    for (auto it = sized_.begin(); it != sized_.end();) {
        if (all || it->second.picture.expired() || it->second.used + 120 < frame_) {
            if (it->second.copy) SDL_DestroyTexture(it->second.copy);
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* DrawListRenderer::sized(const DrawItem& item, SDL_Texture* tex, int w, int h) {
    if (!software_ || item.rotation != 0 || w * h < kSizedMinPixels || w > 8192 || h > 8192) return nullptr;
    int tw = 0, th = 0;
    Uint32 format = 0;
    if (SDL_QueryTexture(tex, &format, nullptr, &tw, &th) != 0 || (tw == w && th == h)) return nullptr;
    auto found = sized_.find(item.texture.get());
    if (found != sized_.end() && found->second.picture.lock() != item.texture) {  // another picture at that address
        if (found->second.copy) SDL_DestroyTexture(found->second.copy);
        sized_.erase(found);
        found = sized_.end();
    }
    if (found == sized_.end()) {
        if (sized_.size() >= kSizedMax) return nullptr;
        found = sized_.emplace(item.texture.get(), Sized{item.texture}).first;
    }
    Sized& s = found->second;
    s.used = frame_;
    if (s.w != w || s.h != h) {
        if (s.copy) SDL_DestroyTexture(s.copy);
        s = Sized{item.texture, w, h, 0, nullptr, frame_};
    }
    if (s.copy) return s.copy;
    if (++s.frames < kSizedAfterFrames) return nullptr;
    // Made with the renderer itself, between frames' drawing: a copy stretched once, smoothly.
    SDL_Texture* copy = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(tex, &mode);
    Uint8 alpha = 255, r = 255, g = 255, b = 255;
    SDL_GetTextureAlphaMod(tex, &alpha);
    SDL_GetTextureColorMod(tex, &r, &g, &b);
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
        software_ = false;  // this renderer cannot: stretch as before
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, mode);
    s.copy = copy;
    ++sizedCopies_;
    return copy;
}

bool DrawListRenderer::draw(const DrawList& list, int outW, int outH, bool mayHold) {
    bool pending = false;
    for (const DrawItem& item : list.items)  // uploads what has been decoded meanwhile
        if (item.texture && pictures_.prepare(*item.texture) == PictureCache::State::Pending) pending = true;
    if (pending && mayHold) return false;
    ++frame_;
    if (software_) {
        // Copies at the shown size are made before this frame's drawing starts.
        Viewport vp = fitCanvas(outW, outH);
        float sc = vp.camera().scale();
        for (const DrawItem& item : list.items) {
            if (!item.texture || item.color.a <= 0 || item.scaleX == 0 || item.scaleY == 0) continue;
            if (SDL_Texture* tex = pictures_.get(*item.texture))
                sized(item, tex, int(std::lround(item.width * std::fabs(item.scaleX) * sc)),
                      int(std::lround(item.height * std::fabs(item.scaleY) * sc)));
        }
        forgetSized(false);
    }
    viewport_ = fitCanvas(outW, outH);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect vp{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    SDL_SetRenderDrawColor(renderer_, channel(list.clear.r), channel(list.clear.g), channel(list.clear.b), 255);
    SDL_RenderFillRect(renderer_, &vp);
    SDL_RenderSetClipRect(renderer_, &vp);

    float scale = viewport_.camera().scale();
    for (const DrawItem& item : list.items) {
        if (item.color.a <= 0 || item.scaleX == 0 || item.scaleY == 0) continue;
        if (item.texture) {
            if (SDL_Texture* tex = pictures_.get(*item.texture)) drawPicture(item, tex, scale);
        } else if (!item.text.empty()) {
            drawText(item, scale);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
    return true;
}

void DrawListRenderer::drawPicture(const DrawItem& item, SDL_Texture* tex, float scale) {
    Vec3 s = viewport_.camera().worldToScreen(item.center);
    float cx = float(viewport_.x) + s.x;
    float cy = float(viewport_.y) + float(viewport_.h) - s.y;
    float w = item.width * std::fabs(item.scaleX) * scale;
    float h = item.height * std::fabs(item.scaleY) * scale;
    if (w <= 0 || h <= 0) return;
    int pw = int(std::lround(w)), ph = int(std::lround(h));
    if (auto it = sized_.find(item.texture.get()); it != sized_.end() && it->second.copy && it->second.w == pw &&
                                                   it->second.h == ph && item.rotation == 0 &&
                                                   it->second.picture.lock() == item.texture) {
        tex = it->second.copy;
        w = float(pw);
        h = float(ph);
    }
    SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    SDL_SetTextureColorMod(tex, channel(item.color.r), channel(item.color.g), channel(item.color.b));
    Uint8 alpha = channel(item.color.a);
    SDL_SetTextureAlphaMod(tex, alpha);
    // A picture without an alpha channel is copied unless it is faded.
    Uint32 format = 0;
    if (SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr) == 0 && !SDL_ISPIXELFORMAT_ALPHA(format))
        SDL_SetTextureBlendMode(tex, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // SDL turns clockwise on a y-down screen; the world turns counter-clockwise with y up.
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -double(item.rotation), nullptr, flipOf(item));
}

void DrawListRenderer::drawText(const DrawItem& item, float scale) {
    int px = int(std::lround(item.fontSize * scale));
    if (px < 2) return;
    float up = 1;  // drawn larger than rendered when the label is huge
    if (px > kMaxTextPixels) { up = float(px) / kMaxTextPixels; px = kMaxTextPixels; }
    int wrap = item.width > 0 ? int(std::lround(item.width * scale / up)) : 0;
    SDL_Color rgb{channel(item.color.r), channel(item.color.g), channel(item.color.b), 255};
    const TextCache::Entry* e = texts_.get(item.text, px, rgb, wrap, item.align);
    if (!e) return;

    float ax = std::fabs(item.scaleX), ay = std::fabs(item.scaleY);
    Vec3 s = viewport_.camera().worldToScreen(item.center);
    float cx = float(viewport_.x) + s.x;
    float cy = float(viewport_.y) + float(viewport_.h) - s.y;
    float tw = float(e->w) * up * ax, th = float(e->h) * up * ay;
    float boxW = item.width * scale * ax;
    // Horizontal place of the text block inside the box (unrotated, before mirroring).
    float ox = 0;
    if (boxW > 0 && item.align == TextAlign::Left) ox = -boxW / 2 + tw / 2;
    if (boxW > 0 && item.align == TextAlign::Right) ox = boxW / 2 - tw / 2;
    if (item.scaleX < 0) ox = -ox;
    SDL_FRect dst{cx + ox - tw / 2, cy - th / 2, tw, th};
    SDL_FPoint pivot{cx - dst.x, cy - dst.y};  // turn about the box centre
    SDL_SetTextureAlphaMod(e->texture, channel(item.color.a));
    SDL_RenderCopyExF(renderer_, e->texture, nullptr, &dst, -double(item.rotation), &pivot, flipOf(item));
}

}  // namespace zb::sdl
