// Offscreen frames: renderToPng writes a PNG of the asked size whose pixels show the items
// where the camera puts them (world y up), mirrored, turned, tinted and letterboxed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "platform/sdl/offscreen.h"

namespace {

namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Draws small scenes through zb::renderToPng and checks single pixels of the PNG that comes back.
// render() is the shared path: it writes frame.png into the scratch directory, loads it again and
// converts it to RGBA32, the layout pixel() reads. near() then compares a probe with the wanted
// colour and allows for rounding. Probe positions are worked out by hand from the scale, 0.1 pixel
// per unit in a frame 108 pixels high, so a change of frame size or of canvas limits means
// computing them anew.
struct Rgb {
    int r, g, b;
};

fs::path scratch() {
    // The process id keeps test processes running at the same time from overwriting each other's
    // pictures.
    fs::path dir = fs::temp_directory_path() / ("zb_sdl_offscreen_" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

// A 4x2 picture: left half red, right half green.
std::shared_ptr<zb::Texture> halves() {
    auto file = (scratch() / "halves.png").string();
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_Rect left{0, 0, 2, 2}, right{2, 0, 2, 2};
    SDL_FillRect(s.get(), &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s.get(), &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    // EXPECT and not ASSERT, since ASSERT returns without a value and works only in functions
    // returning void.
    EXPECT_EQ(IMG_SavePNG(s.get(), file.c_str()), 0);
    auto t = std::make_shared<zb::Texture>();
    t->path = "test/halves";
    t->file = file;
    t->width = 4;
    t->height = 2;
    return t;
}

Surface render(const zb::DrawList& list, int w, int h) {
    // Each call overwrites the same frame.png. Surfaces returned earlier stay valid because
    // IMG_Load has read the whole picture into memory.
    auto file = (scratch() / "frame.png").string();
    std::string error;
    EXPECT_TRUE(zb::renderToPng(list, w, h, file, error)) << error;
    Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    // The deleter is a function pointer, so even an empty Surface must name it. Callers check for
    // null before they read pixels.
    if (!loaded) return Surface(nullptr, SDL_FreeSurface);
    // IMG_Load picks a format to suit the file; converting gives one known layout. The result is a
    // new surface, so loaded may be freed on return.
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

Rgb pixel(SDL_Surface* s, int x, int y) {
    // RGBA32 stores the bytes in the order R, G, B, A on every platform, four to a pixel. Rows are
    // pitch bytes apart, which may be more than 4 * w. x and y must lie inside the surface.
    auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

::testing::AssertionResult near(Rgb got, Rgb want) {
    // Three steps of slack per channel, because half of 255 may come out as 127 or 128 depending
    // on rounding.
    if (std::abs(got.r - want.r) <= 3 && std::abs(got.g - want.g) <= 3 && std::abs(got.b - want.b) <= 3)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r << ","
                                         << want.g << "," << want.b << ")";
}

const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

TEST(OffscreenRender, PicturesLandWhereTheCameraPutsThem) {
    // 144 x 108 pixels: 0.1 pixel per unit, the world origin at pixel (72, 54).
    struct Probe {
        int x, y;
        Rgb want;
    };
    struct Case {
        std::string name;
        zb::Vec3 center;
        float w, h, scaleX, rotation;
        zb::Color color;
        std::vector<Probe> probes;
    };
    const zb::Color white{1, 1, 1, 1};
    // The plain picture of 600 x 300 units covers 60 x 30 pixels, x 42 to 102 and y 39 to 69: x 52
    // is in its red half, x 92 in its green half, and y 30 is above it. A quarter turn makes it 30
    // x 60, so x 52 is now outside. A centre of (300, 200) lands at pixel (72 + 30, 54 - 20) =
    // (102, 34), since world y points up while pixel rows count down.
    std::vector<Case> cases = {
        {"plain", {0, 0}, 600, 300, 1, 0, white, {{52, 54, kRed}, {92, 54, kGreen}, {72, 30, kBlue}}},
        {"mirrored", {0, 0}, 600, 300, -1, 0, white, {{52, 54, kGreen}, {92, 54, kRed}}},
        {"turned a quarter counter-clockwise",
         {0, 0},
         600,
         300,
         1,
         90,
         white,
         {{72, 32, kGreen}, {72, 76, kRed}, {52, 54, kBlue}}},
        {"up and right is up and right",
         {300, 200},
         200,
         100,
         1,
         0,
         white,
         {{99, 34, kRed}, {105, 34, kGreen}, {72, 54, kBlue}}},
        {"half transparent over the clear colour", {0, 0}, 600, 300, 1, 0, {1, 1, 1, 0.5f}, {{52, 54, {128, 0, 128}}}},
        {"tinted", {0, 0}, 600, 300, 1, 0, {0.5f, 1, 1, 1}, {{52, 54, {128, 0, 0}}}},
        // Green tinted red is black, and it still hides the blue behind it.
        {"tinted, covering what is behind", {0, 0}, 600, 300, 1, 0, {1, 0, 0, 1}, {{52, 54, kRed}, {92, 54, kBlack}}},
        {"tinted and half transparent",
         {0, 0},
         600,
         300,
         1,
         0,
         {1, 0, 0, 0.5f},
         {{52, 54, {128, 0, 128}}, {92, 54, {0, 0, 128}}}},
    };
    auto tex = halves();
    for (auto& c : cases) {
        zb::DrawList list;
        // Blue appears in none of the picture's halves, so a blue probe means that the background
        // shows.
        list.clear = {0, 0, 1, 1};
        zb::DrawItem item;
        item.texture = tex;
        item.center = c.center;
        item.width = c.w;
        item.height = c.h;
        item.scaleX = c.scaleX;
        item.rotation = c.rotation;
        item.color = c.color;
        list.items.push_back(item);
        Surface s = render(list, 144, 108);
        ASSERT_TRUE(s) << c.name;
        ASSERT_EQ(s->w, 144);
        ASSERT_EQ(s->h, 108);
        for (auto& p : c.probes)
            EXPECT_TRUE(near(pixel(s.get(), p.x, p.y), p.want)) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(OffscreenRender, TooWideIsPillarboxedAndTooTallLetterboxed) {
    zb::DrawList list;
    list.clear = {0, 0, 1, 1};
    // 300 x 108 shows at most 2400 units (240 pixels): bars of 30 pixels left and right.
    Surface wide = render(list, 300, 108);
    ASSERT_TRUE(wide);
    // The canvas spans x 30 to 270. The clear colour fills just that part, and the bars stay
    // black.
    EXPECT_TRUE(near(pixel(wide.get(), 10, 54), kBlack));
    EXPECT_TRUE(near(pixel(wide.get(), 40, 54), kBlue));
    EXPECT_TRUE(near(pixel(wide.get(), 289, 54), kBlack));
    // 144 x 200 shows at least 1440 units: 108 pixels of canvas, bars of 46 above and below.
    Surface tall = render(list, 144, 200);
    ASSERT_TRUE(tall);
    // The canvas spans y 46 to 154, so rows 20 and 180 fall in the bars and row 100 inside.
    EXPECT_TRUE(near(pixel(tall.get(), 72, 20), kBlack));
    EXPECT_TRUE(near(pixel(tall.get(), 72, 100), kBlue));
    EXPECT_TRUE(near(pixel(tall.get(), 72, 180), kBlack));
}

TEST(OffscreenRender, LabelTextIsDrawnInsideItsBox) {
    zb::DrawList list;
    list.clear = {0, 0, 0, 1};
    zb::DrawItem label;
    label.text = "Hello";
    label.fontSize = 300;  // 30 pixels
    label.width = 1000;
    label.height = 400;
    label.align = zb::TextAlign::Left;
    label.color = {1, 1, 0, 1};
    list.items.push_back(label);
    Surface s = render(list, 144, 108);
    ASSERT_TRUE(s);
    // The box spans pixels 22..122 across and 34..74 down; left aligned, so the text starts at 22.
    int inside = 0, outside = 0, leftHalf = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Rgb p = pixel(s.get(), x, y);
            // Skips the black background and the faint smoothed edges of the letters.
            if (p.r < 128) continue;
            EXPECT_LT(p.b, 40) << "text keeps its colour";
            bool in = x >= 22 && x < 122 && y >= 34 && y < 74;
            (in ? inside : outside)++;
            if (in && x < 72) ++leftHalf;
        }
    // Without this a label that drew nothing would pass the check for stray pixels below.
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
    // x 72 is the middle of the box. Centred text would put about half of its pixels on each side,
    // so more than half on the left shows the alignment.
    EXPECT_GT(leftHalf, inside / 2) << "left aligned";
}

TEST(OffscreenRender, AMissingPictureIsSkippedAndABadFileReported) {
    zb::DrawList list;
    zb::DrawItem item;
    auto missing = std::make_shared<zb::Texture>();
    missing->path = "nowhere";
    missing->file = "/nonexistent/picture.png";
    item.texture = missing;
    item.width = item.height = 100;
    list.items.push_back(item);
    std::string error;
    EXPECT_TRUE(zb::renderToPng(list, 64, 48, (scratch() / "skip.png").string(), error)) << error;
    // Here the output's directory does not exist, so the write itself fails, and the message has
    // to name the path.
    EXPECT_FALSE(zb::renderToPng(list, 64, 48, "/nonexistent/dir/out.png", error));
    EXPECT_NE(error.find("/nonexistent/dir/out.png"), std::string::npos);
}

}  // namespace
