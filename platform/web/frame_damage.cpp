// What changed between two frames (see frame_damage.h).
#include "platform/web/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/item_layout.h"

namespace zb::web {

namespace {

constexpr int kMargin = 3;  // filtered and smoothed edges reach a pixel or two past the item

bool same(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Compared exactly, with no tolerance. A property that affects drawing has to be listed here, or a
// change in it alone would leave the old picture on the canvas.
bool same(const DrawItem& a, const DrawItem& b) {
    return a.texture == b.texture && a.text == b.text && a.fontSize == b.fontSize && a.align == b.align &&
           a.center.x == b.center.x && a.center.y == b.center.y && a.width == b.width && a.height == b.height &&
           a.scaleX == b.scaleX && a.scaleY == b.scaleY && a.rotation == b.rotation && same(a.color, b.color);
}

// An item that draws nothing marks nothing, so one fading in from alpha 0 marks only its new
// place.
bool shows(const DrawItem& item) {
    return item.color.a > 0 && item.scaleX != 0 && item.scaleY != 0 && (item.texture || !item.text.empty());
}

// Rectangles that merely share an edge do not count as overlapping.
bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect join(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

long long area(const SDL_Rect& r) { return (long long)r.w * r.h; }

void add(std::vector<SDL_Rect>& rects, SDL_Rect r) {
    if (r.w <= 0 || r.h <= 0) return;
    // Joined with a rectangle it overlaps when their bounds are no larger than the two apart
    // (drawing an overlap twice is right, only slower), until no such join is left.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (!overlap(rects[i], r)) continue;
            // Two 10x10 squares shifted by 5 along x have bounds of 150 against 200 apart, so they
            // join; shifted by 8 both ways the bounds are 324 and they stay separate.
            SDL_Rect both = join(rects[i], r);
            if (area(both) > area(rects[i]) + area(r)) continue;
            r = both;
            rects.erase(rects.begin() + long(i));
            merged = true;
            // The grown rectangle may now overlap one already passed over, so the scan starts
            // again.
            break;
        }
    }
    rects.push_back(r);
}

}  // namespace

SDL_Rect itemBounds(const DrawItem& item, const sdl::Viewport& viewport) {
    sdl::ItemPlace at = sdl::placeItem(item, viewport);
    float w = at.w, h = at.h;
    if (!item.texture) {
        // A label's text may run past its box: as wide as its longest line could be, as tall as
        // its lines.
        float px = item.fontSize * viewport.camera().scale();
        std::size_t lines = 1, longest = 0, run = 0;
        // Counts bytes, allowing a full font size for each. At 40 pixels and scale 1, "ab\nabcd"
        // has two lines and a longest run of 4, giving at least 160 by 120.
        for (char c : item.text) {
            if (c == '\n') {
                ++lines;
                run = 0;
                continue;
            }
            longest = std::max(longest, ++run);
        }
        w = std::max(w, float(longest) * px * std::fabs(item.scaleX));
        h = std::max(h, float(lines) * px * 1.5f * std::fabs(item.scaleY));
    }
    if (item.rotation != 0) {
        double r = double(item.rotation) * std::numbers::pi / 180;
        float c = float(std::fabs(std::cos(r))), s = float(std::fabs(std::sin(r)));
        // The upright box around the turned one: 100 by 20 turned by 90 degrees becomes 20 by 100.
        float tw = w * c + h * s, th = w * s + h * c;
        w = tw;
        h = th;
    }
    // Rounded outwards before the margin is added: a centre of 10.5 and width of 4 span 8.5 to
    // 12.5, which becomes 5 to 16.
    int x0 = int(std::floor(at.cx - w / 2)) - kMargin, y0 = int(std::floor(at.cy - h / 2)) - kMargin;
    int x1 = int(std::ceil(at.cx + w / 2)) + kMargin, y1 = int(std::ceil(at.cy + h / 2)) + kMargin;
    return {x0, y0, x1 - x0, y1 - y0};
}

FrameDamage frameDamage(const DrawList& before, const DrawList& now, const sdl::Viewport& viewport, int outW, int outH) {
    FrameDamage d;
    if (before.items.size() != now.items.size() || !same(before.clear, now.clear)) {
        d.whole = true;
        return d;
    }
    const SDL_Rect screen{0, 0, outW, outH};
    for (std::size_t i = 0; i < now.items.size(); ++i) {
        const DrawItem& a = before.items[i];
        const DrawItem& b = now.items[i];
        if (same(a, b)) continue;
        // Both places are needed: the old one to remove the item, the new one to show it.
        for (const DrawItem* item : {&a, &b}) {
            if (!shows(*item)) continue;
            SDL_Rect r = itemBounds(*item, viewport), clipped;
            if (SDL_IntersectRect(&r, &screen, &clipped)) add(d.rects, clipped);
        }
    }
    if (d.rects.size() > kMaxDamageRects) {
        SDL_Rect all = d.rects[0];
        for (const SDL_Rect& r : d.rects) all = join(all, r);
        d.rects = {all};
    }
    // Most of the frame changed: drawn whole.
    long long drawn = 0;
    for (const SDL_Rect& r : d.rects) drawn += area(r);
    // Whole above 70 percent, in integers: on 1000x500 that is more than 350000 pixels. Overlaps
    // count twice, as they are drawn twice.
    if (drawn * 10 > (long long)outW * outH * 7) {
        d.whole = true;
        d.rects.clear();
    }
    return d;
}

}  // namespace zb::web
