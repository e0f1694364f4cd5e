// Drawing a frame's items (see draw_list_renderer.h).
#include "platform/sdl/draw_list_renderer.h"

#include "platform/sdl/item_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zb::sdl {

namespace {

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_RendererFlip flipOf(const DrawItem& item) {
    int flip = SDL_FLIP_NONE;
    if (item.scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (item.scaleY < 0) flip |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(flip);
}


}  // namespace

// Without renderer info, software_ stays false and everything is drawn through SDL's own copy
// call. Sized copies also need a renderer that can draw into a texture.
DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, Log* log, PictureDecoder* decoder)
    : renderer_(renderer), log_(log), pictures_(renderer, log, decoder), texts_(renderer, log), sized_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    copies_ = software_ && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

DrawListRenderer::~DrawListRenderer() = default;

// Prepares the pictures, may give up there, then makes sized copies and paints the bars,
// background and items for each area. The list is walked again for each area, with the clip
// keeping the drawing inside it.
bool DrawListRenderer::draw(const DrawList& list, int outW, int outH, bool mayHold, const std::vector<SDL_Rect>* only) {
    bool pending = false;
    // Goes on after the first pending picture, so that the others are prepared in the same call.
    for (const DrawItem& item : list.items)  // uploads what has been decoded meanwhile
        if (item.texture && pictures_.prepare(*item.texture) == PictureCache::State::Pending) pending = true;
    // Returns before anything is drawn or any frame bookkeeping is done, so the output still holds
    // the last frame.
    if (pending && mayHold) return false;
    viewport_ = fitCanvas(outW, outH);
    if (copies_ && sized_.working()) {
        // Copies at the shown size are made before this frame's drawing starts.
        sized_.beginFrame(outW, outH);
        for (const DrawItem& item : list.items) {
            // The same test as in the drawing loop below: items that will not be drawn do not ask
            // for a copy.
            if (!item.texture || item.color.a <= 0 || item.scaleX == 0 || item.scaleY == 0) continue;
            ItemPlace at = placeItem(item, viewport_);
            // Rounded exactly as in drawPicture, which looks the copy up by these whole sizes; a
            // different rounding would miss it.
            if (SDL_Texture* tex = pictures_.get(*item.texture))
                sized_.note(item.texture, tex, int(std::lround(at.w)), int(std::lround(at.h)));
        }
        sized_.forgetUnused();
    }
    SDL_Rect vp{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    float scale = viewport_.camera().scale();
    const std::vector<SDL_Rect> whole{SDL_Rect{0, 0, outW, outH}};
    for (const SDL_Rect& area : only ? *only : whole) {
        SDL_RenderSetClipRect(renderer_, only ? &area : nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // SDL_RenderClear ignores the clip rectangle and would wipe the parts that are to be kept,
        // so a partial redraw fills its area instead.
        if (only) SDL_RenderFillRect(renderer_, &area);
        else SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, channel(list.clear.r), channel(list.clear.g), channel(list.clear.b), 255);
        SDL_Rect inside{};
        // An area wholly in the bars is finished once it is black.
        if (!SDL_IntersectRect(&vp, &area, &inside)) continue;
        SDL_RenderFillRect(renderer_, &inside);
        // Narrowed from the area to its part inside the canvas, so items reaching past the edge do
        // not paint over the bars.
        SDL_RenderSetClipRect(renderer_, &inside);
        for (const DrawItem& item : list.items) {
            if (item.color.a <= 0 || item.scaleX == 0 || item.scaleY == 0) continue;
            if (item.texture) {
                if (SDL_Texture* tex = pictures_.get(*item.texture)) drawPicture(item, tex);
            } else if (!item.text.empty()) {
                drawText(item, scale);
            }
        }
    }
    // Otherwise the caller's later drawing would stay confined to the last area.
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
    return true;
}

void DrawListRenderer::drawPicture(const DrawItem& item, SDL_Texture* tex) {
    auto [cx, cy, w, h] = placeItem(item, viewport_);
    if (w <= 0 || h <= 0) return;
    int pw = int(std::lround(w)), ph = int(std::lround(h));
    // A copy replaces the picture when there is one of this exact size. The rectangle then takes
    // the whole size too (99.6 becomes 100), so that the copy is not scaled again; the centre
    // stays put.
    if (SDL_Texture* atSize = copies_ ? sized_.find(item.texture, pw, ph) : nullptr) {
        tex = atSize;
        w = float(pw);
        h = float(ph);
    }
    SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    SDL_Color tint{channel(item.color.r), channel(item.color.g), channel(item.color.b), channel(item.color.a)};
    // A picture without an alpha channel is copied unless it is faded.
    Uint32 format = 0;
    // The blend mode stays on the texture between draws, so both cases set it: a picture that was
    // faded must return to plain copying once it is opaque. Formats with alpha keep the mode they
    // have.
    if (SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr) == 0 && !SDL_ISPIXELFORMAT_ALPHA(format))
        SDL_SetTextureBlendMode(tex, tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    copy(tex, dst, {w / 2, h / 2}, item, tint);
}

void DrawListRenderer::copy(SDL_Texture* tex, const SDL_FRect& dst, SDL_FPoint pivot, const DrawItem& item, SDL_Color tint) {
    // SDL turns clockwise on a y-down screen; the world turns counter-clockwise with y up.
    double degrees = -double(item.rotation);
    if (degrees == 0 || !software_) {
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex, tint.a);
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, degrees, &pivot, flipOf(item));
        return;
    }
    // Turned on the CPU: as two textured triangles, straight into the frame (a turned copy
    // would be made in a temporary picture every frame).
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    // The tint travels in the vertices here, so the texture's own colour and alpha are set to
    // neutral, not left over from an earlier upright draw.
    SDL_SetTextureAlphaMod(tex, 255);
    float c = float(std::cos(degrees * std::numbers::pi / 180)), s = float(std::sin(degrees * std::numbers::pi / 180));
    float px = dst.x + pivot.x, py = dst.y + pivot.y;
    bool fx = item.scaleX < 0, fy = item.scaleY < 0;
    SDL_Vertex v[4];
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        // Each corner is taken relative to the pivot, turned, and moved back. With a rotation of
        // -90, degrees is 90, c is 0 and s is 1: the top left corner at (-50, -50) goes to (50,
        // -50), the top right, which is clockwise on screen.
        float x = dst.x + corners[i][0] * dst.w - px, y = dst.y + corners[i][1] * dst.h - py;
        v[i].position = {px + x * c - y * s, py + x * s + y * c};
        v[i].color = tint;
        // Mirroring swaps the texture coordinates and leaves the corners in place, so it happens
        // before the turn, about the picture's own middle.
        v[i].tex_coord = {fx ? 1 - corners[i][0] : corners[i][0], fy ? 1 - corners[i][1] : corners[i][1]};
    }
    // The two triangles share the diagonal from corner 0 to corner 2.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
}

void DrawListRenderer::drawText(const DrawItem& item, float scale) {
    LabelAsk ask;
    // Works out the pixel size, colour and wrap width to ask for; false means there is no label to
    // draw.
    if (!askLabel(item, scale, ask)) return;
    const TextCache::Entry* e = texts_.get(item.text, ask.px, ask.rgb, ask.wrap, item.align);
    if (!e) return;
    LabelPlace at = placeLabel(item, viewport_, ask, e->w, e->h);
    // The text's rectangle need not be centred in its box, so the pivot may lie away from the
    // middle of the texture.
    SDL_FPoint pivot{at.centre.x - at.dst.x, at.centre.y - at.dst.y};  // turn about the box centre
    // The text was requested in its colour already, so the tint is white and adds just the fade;
    // the item's colour here would be applied twice.
    copy(e->texture, at.dst, pivot, item, {255, 255, 255, channel(item.color.a)});
}

}  // namespace zb::sdl
