// The page draws a frame again only where it changed: the changed rectangles hold every pixel
// that changes, and drawn again on top of the last frame they give the very pixels the new frame
// drawn whole gives, for each kind of change an item can have; an unchanged frame draws nothing,
// and a different set of items or background is drawn whole.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/core/resources.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/viewport.h"
#include "platform/web/frame_damage.h"

namespace {

namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Renderer = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;
constexpr int kW = 480, kH = 270;

// A PNG of 16 x 16 in two colours (left and right half), so turns and mirrors show.
std::shared_ptr<zb::Texture> picture(const std::string& name, Uint32 left, Uint32 right) {
    fs::path dir = fs::temp_directory_path() / ("zb_frame_damage_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string file = (dir / (name + ".png")).string();
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_Rect l{0, 0, 8, 16}, r{8, 0, 8, 16};
    SDL_FillRect(s.get(), &l, SDL_MapRGBA(s->format, left >> 16, (left >> 8) & 255, left & 255, 255));
    SDL_FillRect(s.get(), &r, SDL_MapRGBA(s->format, right >> 16, (right >> 8) & 255, right & 255, 255));
    EXPECT_EQ(IMG_SavePNG(s.get(), file.c_str()), 0);
    auto t = std::make_shared<zb::Texture>();
    t->path = "test/" + name;
    t->file = file;
    t->width = t->height = 16;
    return t;
}

zb::DrawItem at(const std::shared_ptr<zb::Texture>& t, float x, float y, float size) {
    zb::DrawItem item;
    item.texture = t;
    item.center = {x, y, 0};
    item.width = item.height = size;
    item.color = {1, 1, 1, 1};
    return item;
}

struct Frame {
    Surface surface{SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    Renderer renderer{SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
    zb::sdl::DrawListRenderer drawer{renderer.get(), nullptr};
    void draw(const zb::DrawList& list, const std::vector<SDL_Rect>* only = nullptr) {
        ASSERT_TRUE(drawer.draw(list, kW, kH, false, only));
        SDL_RenderPresent(renderer.get());
    }
    Uint32 pixel(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x]; }
};

// Pixels of the two frames that differ by more than rounding.
int differing(const Frame& a, const Frame& b) {
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Uint32 p = a.pixel(x, y), q = b.pixel(x, y);
            for (int shift : {0, 8, 16})
                if (std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)) > 2) {
                    ++n;
                    break;
                }
        }
    return n;
}

TEST(FrameDamage, TheChangedRectanglesHoldTheChangeAndDrawnOverTheLastFrameGiveTheNewFrame) {
    auto warm = picture("warm", 0xff8800, 0x882200), cool = picture("cool", 0x2288ff, 0x113366),
         back = picture("back", 0x336633, 0x224422);
    zb::DrawList before;
    before.clear = {0.1f, 0.05f, 0.2f, 1};
    before.items = {at(back, 0, 0, 1200), at(warm, -500, 100, 220), at(cool, 400, -150, 260), at(warm, 150, 0, 180)};
    const std::vector<std::pair<std::string, std::function<void(zb::DrawList&)>>> changes = {
        {"moved", [](zb::DrawList& l) { l.items[1].center.x += 130; }},
        {"turned", [](zb::DrawList& l) { l.items[2].rotation = 33; }},
        {"grown", [](zb::DrawList& l) { l.items[3].scaleX = l.items[3].scaleY = 1.6f; }},
        {"shrunk", [](zb::DrawList& l) { l.items[2].scaleX = l.items[2].scaleY = 0.4f; }},
        {"mirrored", [](zb::DrawList& l) { l.items[1].scaleX = -1; }},
        {"faded", [](zb::DrawList& l) { l.items[3].color.a = 0.35f; }},
        {"hidden", [](zb::DrawList& l) { l.items[2].color.a = 0; }},
        {"tinted",
         [](zb::DrawList& l) {
             l.items[1].color = {1, 0.3f, 0.3f, 1};
         }},
        {"another picture", [cool](zb::DrawList& l) { l.items[3].texture = cool; }},
        {"two far apart",
         [](zb::DrawList& l) {
             l.items[1].rotation = -8;
             l.items[2].rotation = 8;
         }},
        {"the one behind moved under the others", [](zb::DrawList& l) { l.items[0].center.x += 40; }},
    };
    for (const auto& [what, change] : changes) {
        zb::DrawList after = before;
        change(after);
        Frame old, partial, whole;
        old.draw(before);
        partial.draw(before);
        whole.draw(after);
        zb::web::FrameDamage d = zb::web::frameDamage(before, after, zb::sdl::fitCanvas(kW, kH), kW, kH);
        ASSERT_FALSE(d.none()) << what;
        if (what != "the one behind moved under the others") {
            EXPECT_FALSE(d.whole) << what << ": a small change is not the whole frame";
        }
        if (d.whole) continue;
        // Every pixel the change changes is inside a rectangle.
        int outside = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (old.pixel(x, y) == whole.pixel(x, y)) continue;
                SDL_Point p{x, y};
                bool in = false;
                for (const SDL_Rect& r : d.rects) in = in || SDL_PointInRect(&p, &r);
                outside += !in;
            }
        EXPECT_EQ(outside, 0) << what;
        // Drawn again there over the last frame, the frame is the new one. (SDL's software
        // renderer lays a turned picture's pixels out by the clip, so turns are left to the
        // check above; the page draws only what changed with WebGL, where clipping moves none.)
        bool turned = false;
        for (const zb::DrawItem& item : after.items) turned = turned || item.rotation != 0;
        if (turned) continue;
        partial.draw(after, &d.rects);
        EXPECT_EQ(differing(partial, whole), 0) << what;
    }
}

TEST(FrameDamage, NothingChangedDrawsNothingAndAnotherSetOfItemsIsDrawnWhole) {
    auto warm = picture("warm2", 0xff8800, 0x882200);
    zb::DrawList a;
    a.items = {at(warm, -300, 0, 200), at(warm, 300, 0, 200)};
    const zb::sdl::Viewport v = zb::sdl::fitCanvas(kW, kH);
    EXPECT_TRUE(zb::web::frameDamage(a, a, v, kW, kH).none());
    zb::DrawList more = a;
    more.items.push_back(at(warm, 0, 0, 50));
    EXPECT_TRUE(zb::web::frameDamage(a, more, v, kW, kH).whole) << "an item more";
    zb::DrawList other = a;
    other.clear = {1, 0, 0, 1};
    EXPECT_TRUE(zb::web::frameDamage(a, other, v, kW, kH).whole) << "another background colour";
    zb::DrawList moved = a;
    moved.items[0].center.x += 10;
    moved.items[1].center.x -= 10;
    zb::web::FrameDamage d = zb::web::frameDamage(a, moved, v, kW, kH);
    ASSERT_FALSE(d.whole);
    EXPECT_EQ(d.rects.size(), 2u) << "two changes far apart are two rectangles, not their bounds";
}

}  // namespace
