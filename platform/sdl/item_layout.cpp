// Where a frame's item lands on screen (see item_layout.h).
#include "platform/sdl/item_layout.h"

#include <algorithm>
#include <cmath>

namespace zb::sdl {

namespace {
constexpr int kMaxTextPixels = 400;  // larger labels are drawn scaled up from this size
// Clamping comes first, as a colour outside 0 to 1 would not fit a byte; 0.5 gives 127.5, rounded
// to 128.
Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

ItemPlace placeItem(const DrawItem& item, const Viewport& viewport) {
    float scale = viewport.camera().scale();
    Vec3 s = viewport.camera().worldToScreen(item.center);
    // The y axis is flipped inside the viewport: with y 100, h 600 and a screen point 150 above
    // the bottom, the centre lies at 550.
    return {float(viewport.x) + s.x, float(viewport.y) + float(viewport.h) - s.y,
            item.width * std::fabs(item.scaleX) * scale, item.height * std::fabs(item.scaleY) * scale};
}

bool askLabel(const DrawItem& item, float scale, LabelAsk& out) {
    out.px = int(std::lround(item.fontSize * scale));
    if (out.px < 2) return false;
    out.up = 1;
    // A label of 600 pixels is rendered at 400 with up 1.5. The wrap width shrinks by the same
    // factor, 900 to 600, so lines break where they would at full size.
    if (out.px > kMaxTextPixels) {
        out.up = float(out.px) / kMaxTextPixels;
        out.px = kMaxTextPixels;
    }
    out.wrap = item.width > 0 ? int(std::lround(item.width * scale / out.up)) : 0;
    out.rgb = SDL_Color{channel(item.color.r), channel(item.color.g), channel(item.color.b), 255};
    return true;
}

LabelPlace placeLabel(const DrawItem& item, const Viewport& viewport, const LabelAsk& ask, int textW, int textH) {
    ItemPlace box = placeItem(item, viewport);
    float cx = box.cx, cy = box.cy, boxW = box.w;
    float tw = float(textW) * ask.up * std::fabs(item.scaleX), th = float(textH) * ask.up * std::fabs(item.scaleY);
    // Horizontal place of the text block inside the box (unturned, before mirroring).
    float ox = 0;
    // With a box 200 wide and text 80 wide, ox is -60, which puts the text's left edge at cx -
    // 100, the box's own edge.
    if (boxW > 0 && item.align == TextAlign::Left) ox = -boxW / 2 + tw / 2;
    if (boxW > 0 && item.align == TextAlign::Right) ox = boxW / 2 - tw / 2;
    if (item.scaleX < 0) ox = -ox;
    return {{cx + ox - tw / 2, cy - th / 2, tw, th}, {cx, cy}};
}

}  // namespace zb::sdl
