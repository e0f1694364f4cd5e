// Pictures decoded in the background: never drawn before their decode is done, uploaded once
// per renderer however often they are drawn or shared, opaque ones still fade, and a window
// keeps its last frame while a new scene's pictures are decoded (the first frame waits).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/sdl_window.h"

namespace {

namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Follows pictures from a PNG on disk through background decoding and upload to the pixels of a
// software-rendered frame. prefetchPicture queues a decode, and DrawListRenderer::draw then either
// waits for it or, when it may hold, returns false and leaves the frame alone. Target supplies a
// renderer whose pixels can be read back, while the upload, sized-copy and error counters show
// work that pixels cannot. A decoder with no workers makes the pending state certain instead of a
// matter of timing. Decoders and logs are declared before the renderers and windows that are given
// their addresses, so they outlive them.
fs::path scratch() {
    fs::path dir = fs::temp_directory_path() / ("zb_sdl_pictures_" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

// A one-colour PNG of 8 x 8, with an alpha channel or without.
std::shared_ptr<zb::Texture> picture(const std::string& name, Uint8 r, Uint8 g, Uint8 b, bool alpha = true) {
    // All tests of a process share the scratch directory, so a name used twice would overwrite the
    // earlier picture's file.
    auto file = (scratch() / (name + ".png")).string();
    // The 24-bit surface has no alpha channel, and so neither has the PNG saved from it; that is
    // how a test asks for an opaque picture.
    Surface s(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, alpha ? 32 : 24, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    EXPECT_EQ(IMG_SavePNG(s.get(), file.c_str()), 0);
    auto t = std::make_shared<zb::Texture>();
    t->path = "test/" + name;
    t->file = file;
    t->width = t->height = 8;
    return t;
}

zb::DrawItem itemOf(const std::shared_ptr<zb::Texture>& t, float alpha = 1) {
    zb::DrawItem item;
    item.texture = t;
    item.width = 2400;  // wider than any canvas: fills the frame
    // 1080 units is the full canvas height. In a 96 x 54 frame the scale is 0.05, so the item
    // covers 120 x 54 pixels and the centre pixel always falls on it.
    item.height = 1080;
    item.color = {1, 1, 1, alpha};
    return item;
}

// The renderer draws into the surface's memory. Members are destroyed in reverse order, so the
// renderer goes before the surface it points to; keep the surface declared first.
struct Target {
    Surface surface{SDL_CreateRGBSurfaceWithFormat(0, 96, 54, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{SDL_CreateSoftwareRenderer(surface.get()),
                                                                           SDL_DestroyRenderer};
    SDL_Color centre() {
        // SDL may queue draw commands, and presenting carries them out, so the surface is up to
        // date before it is read.
        SDL_RenderPresent(renderer.get());
        // The index counts 4-byte pixels while pitch counts bytes. With a pitch of 384 the centre
        // (48, 27) is at 27 * 384 / 4 + 48 = 2640.
        Uint32 p = static_cast<Uint32*>(surface->pixels)[27 * surface->pitch / 4 + 48];
        SDL_Color c;
        SDL_GetRGB(p, surface->format, &c.r, &c.g, &c.b);
        return c;
    }
};

bool is(SDL_Color c, int r, int g, int b) {
    return std::abs(c.r - r) <= 3 && std::abs(c.g - g) <= 3 && std::abs(c.b - b) <= 3;
}

TEST(PictureCache, APictureStillDecodingIsNeverDrawnAndHoldingKeepsTheFrame) {
    zb::sdl::PictureDecoder noWorkers(0);  // jobs stay undone until someone waits for them
    Target target;
    zb::sdl::DrawListRenderer drawer(target.renderer.get(), nullptr, &noWorkers);
    auto red = picture("red", 255, 0, 0);
    zb::sdl::prefetchPicture(noWorkers, *red);
    zb::DrawList list;
    list.clear = {0, 0, 1, 1};
    list.items.push_back(itemOf(red));

    EXPECT_EQ(drawer.pictures().prepare(*red), zb::sdl::PictureCache::State::Pending);
    // Green plays the last frame, painted straight onto the surface. It is neither the blue clear
    // colour nor the red picture, so any drawing at all would show.
    SDL_FillRect(target.surface.get(), nullptr, SDL_MapRGB(target.surface->format, 0, 255, 0));
    EXPECT_FALSE(drawer.draw(list, 96, 54, /*mayHold=*/true)) << "held while the picture decodes";
    EXPECT_TRUE(is(target.centre(), 0, 255, 0)) << "the last frame stays untouched";
    EXPECT_EQ(drawer.pictures().uploads(), 0);

    // With no workers the decode can only happen on the thread that waits for it, here inside
    // draw.
    EXPECT_TRUE(drawer.draw(list, 96, 54)) << "without holding, the draw waits for the decode";
    EXPECT_TRUE(is(target.centre(), 255, 0, 0));
    EXPECT_EQ(drawer.pictures().uploads(), 1);
}

TEST(PictureCache, EachPictureIsUploadedOnceHoweverOftenItIsDrawnOrShared) {
    zb::sdl::PictureDecoder decoder(3);
    Target target;
    zb::sdl::DrawListRenderer drawer(target.renderer.get(), nullptr, &decoder);
    std::vector<std::shared_ptr<zb::Texture>> pics = {picture("a", 255, 0, 0), picture("b", 0, 255, 0, false),
                                                      picture("c", 0, 0, 255)};
    for (auto& p : pics) zb::sdl::prefetchPicture(decoder, *p);
    zb::DrawList scene1, scene2;  // the second scene shares "c" with the first
    for (auto& p : pics) scene1.items.push_back(itemOf(p));
    // Every item fills the frame, so the one drawn last decides the colour: red again, although
    // blue came just before it.
    scene1.items.push_back(itemOf(pics[0]));  // the same picture twice in one frame
    scene2.items.push_back(itemOf(pics[2]));
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(drawer.draw(scene1, 96, 54));
    EXPECT_TRUE(is(target.centre(), 255, 0, 0)) << "the last item is on top";
    EXPECT_TRUE(drawer.draw(scene2, 96, 54));
    EXPECT_TRUE(is(target.centre(), 0, 0, 255));
    // Thirteen items were drawn by now, four in each of three frames and one more in scene2, yet
    // there are three uploads, one for each picture.
    EXPECT_EQ(drawer.pictures().uploads(), 3);

    // Another renderer (the window made again) uploads its own copy, once.
    Target other;
    // An SDL texture belongs to the renderer that made it, so the second drawer cannot use the
    // first one's uploads even though both share the decoder.
    zb::sdl::DrawListRenderer second(other.renderer.get(), nullptr, &decoder);
    EXPECT_TRUE(second.draw(scene2, 96, 54));
    EXPECT_TRUE(second.draw(scene2, 96, 54));
    EXPECT_TRUE(is(other.centre(), 0, 0, 255));
    EXPECT_EQ(second.pictures().uploads(), 1);
}

TEST(PictureCache, OpaqueAndTransparentPicturesFadeAlike) {
    struct Case {
        const char* what;
        bool alpha;
        float fade;
        int r;
    };
    // The order matters: the opaque picture is drawn full, then half faded, then full again, so a
    // fade left behind on its texture would show as 128 in the last case.
    const Case cases[] = {
        {"opaque picture, full", false, 1, 255},       {"opaque picture, half faded", false, 0.5f, 128},
        {"alpha picture, full", true, 1, 255},         {"alpha picture, half faded", true, 0.5f, 128},
        {"opaque picture, full again", false, 1, 255},
    };
    zb::sdl::PictureDecoder decoder(1);
    Target target;
    zb::sdl::DrawListRenderer drawer(target.renderer.get(), nullptr, &decoder);
    // Made once, outside the loop, so that the cases reuse the same two pictures.
    auto opaque = picture("opaque", 255, 0, 0, false), clear = picture("clear", 255, 0, 0, true);
    for (auto& c : cases) {
        zb::DrawList list;
        // Over black a half faded red gives 255 * 0.5, about 128, with nothing added from behind.
        list.clear = {0, 0, 0, 1};
        list.items.push_back(itemOf(c.alpha ? clear : opaque, c.fade));
        EXPECT_TRUE(drawer.draw(list, 96, 54));
        EXPECT_TRUE(is(target.centre(), c.r, 0, 0)) << c.what;
    }
}

TEST(PictureCache, AnUnreadablePictureIsSkippedAndNeverHoldsTheFrame) {
    zb::Log log;
    int errors = 0;
    // The comparison counts as 1 or 0, so other log levels leave the count as it is.
    log.addSink([&](zb::LogLevel l, const std::string&) { errors += l == zb::LogLevel::Error; });
    zb::sdl::PictureDecoder decoder(2);
    Target target;
    zb::sdl::DrawListRenderer drawer(target.renderer.get(), &log, &decoder);
    auto broken = std::make_shared<zb::Texture>();
    broken->path = "test/broken";
    broken->file = (scratch() / "broken.png").string();
    {
        std::FILE* f = std::fopen(broken->file.c_str(), "wb");
        std::fputs("not a picture", f);
        std::fclose(f);
    }
    // The file is closed by now; a worker may open it as soon as the job is queued.
    zb::sdl::prefetchPicture(decoder, *broken);
    zb::DrawList list;
    list.items.push_back(itemOf(broken));
    // This draw may not hold, so it waits until the decode has failed. The draws after it may hold
    // and still have to return true.
    EXPECT_TRUE(drawer.draw(list, 96, 54));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(drawer.draw(list, 96, 54, true)) << "a failed picture is not pending";
    EXPECT_EQ(errors, 1) << "logged once";
}

TEST(PictureCache, TheWindowWaitsForItsFirstFrameThenHoldsNewPicturesForAWhileAtMost) {
    // The inner block destroys the window before the video subsystem is shut down at the end.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    zb::sdl::PictureDecoder noWorkers(0);
    {
        zb::sdl::SdlWindow window(nullptr, &noWorkers);
        std::string error;
        ASSERT_TRUE(window.open("test", 96, 54, false, error, zb::sdl::RendererKind::Software)) << error;
        auto first = picture("first", 255, 0, 0), next = picture("next", 0, 0, 255);
        zb::sdl::prefetchPicture(noWorkers, *first);
        zb::sdl::prefetchPicture(noWorkers, *next);
        zb::DrawList a, b;
        a.items.push_back(itemOf(first));
        b.items.push_back(itemOf(next));
        EXPECT_TRUE(window.draw(a)) << "nothing shown yet: the first frame waits";
        // Counts the draws that returned false. The loop's bound lets it reach one more than
        // kMaxHeldFrames, so a window that held for ever would fail the check below and not hang
        // the test.
        int held = 0;
        while (!window.draw(b) && held <= zb::sdl::SdlWindow::kMaxHeldFrames) ++held;
        EXPECT_EQ(held, zb::sdl::SdlWindow::kMaxHeldFrames) << "then it is drawn, waiting";
        // One for each of the two pictures; the held frames added none.
        EXPECT_EQ(window.pictureUploads(), 2);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(PictureCache, ALargePictureShownAtOneOtherSizeIsCopiedAtThatSizeOnce) {
    // Left half red, right half green, 8 x 8, shown 2400 x 1080 units wide in a 600 x 400 frame.
    auto file = (scratch() / "halves.png").string();
    Surface pic(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
    SDL_Rect left{0, 0, 4, 8}, right{4, 0, 4, 8};
    SDL_FillRect(pic.get(), &left, SDL_MapRGB(pic->format, 255, 0, 0));
    SDL_FillRect(pic.get(), &right, SDL_MapRGB(pic->format, 0, 255, 0));
    ASSERT_EQ(IMG_SavePNG(pic.get(), file.c_str()), 0);
    auto halves = std::make_shared<zb::Texture>();
    halves->path = "test/halves";
    halves->file = file;
    halves->width = halves->height = 8;

    // The scale is 400 / 1080, so the item is about 889 x 400 pixels around x 300. That is far
    // from the picture's own 8 x 8, and the red and green halves meet in the middle of the frame.
    Surface out(SDL_CreateRGBSurfaceWithFormat(0, 600, 400, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(SDL_CreateSoftwareRenderer(out.get()),
                                                                           SDL_DestroyRenderer);
    zb::sdl::DrawListRenderer drawer(renderer.get(), nullptr);
    auto at = [&](int x, int y) {
        SDL_RenderPresent(renderer.get());
        SDL_Color c;
        SDL_GetRGB(static_cast<Uint32*>(out->pixels)[y * out->pitch / 4 + x], out->format, &c.r, &c.g, &c.b);
        return c;
    };
    zb::DrawList list;
    list.items.push_back(itemOf(halves));
    // Checks the pixels in every frame, so they must be right both before and after the sized copy
    // is made.
    for (int frame = 0; frame < 4; ++frame) {
        ASSERT_TRUE(drawer.draw(list, 600, 400));
        EXPECT_TRUE(is(at(150, 200), 255, 0, 0)) << "frame " << frame;
        EXPECT_TRUE(is(at(450, 200), 0, 255, 0)) << "frame " << frame;
    }
    EXPECT_EQ(drawer.sizedCopies(), 1);
    // A copy made for the upright size does not fit a turned item, so the count must stay at one.
    // Ten degrees tilt the border between the halves, but x 100 remains well inside the red.
    list.items[0].rotation = 10;  // turned: drawn from the picture itself, still right
    ASSERT_TRUE(drawer.draw(list, 600, 400));
    EXPECT_TRUE(is(at(100, 200), 255, 0, 0));
    EXPECT_EQ(drawer.sizedCopies(), 1);
}

TEST(PictureCache, TheResourceCacheTellsOfEachPictureOnce) {
    // Called for the file it writes; the cache has to find told.png by the bare name "told".
    auto red = picture("told", 255, 0, 0);
    zb::Log log;
    zb::Resources res(log);
    res.setRoots({scratch().string()});
    std::vector<std::string> told;
    res.setTextureListener([&](const zb::Texture& t) { told.push_back(t.path); });
    // Later lookups of a known picture must not tell the listener again, and a name without a file
    // must not tell it at all.
    for (const char* path : {"told", "told", "missing", "told"}) res.texture(path);
    EXPECT_EQ(told, std::vector<std::string>{"told"});
}

}  // namespace
