// Drawing on the CPU in bands: a frame cut into bands on helper threads is the same, pixel for
// pixel, as one drawn whole, with turned, stretched, tinted and faded pictures and labels that
// cross the bands' seams; only what changed is drawn again, and what that leaves is the same,
// byte for byte, as a whole frame, through items that move, turn, fade, grow, come, go and
// change their text, and a big picture scaled once into a copy (tinted or not) draws the same as
// one scaled every frame; where a moving item shows only transparent pixels it is skipped with
// the same pixels; a still screen draws nothing after its first frame; a window without a
// GPU draws with it and holds a new scene's first frame while its pictures decode.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/sdl/cpu_compositor.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/draw_list_builder.h"
#include "tests/support/world.h"

namespace {

namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

fs::path scratch() {
    fs::path dir = fs::temp_directory_path() / ("zb_sdl_cpu_" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

// A 16 x 16 picture of four coloured quarters with a soft (half transparent) border.
std::shared_ptr<zb::Texture> quarters() {
    auto file = (scratch() / "quarters.png").string();
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 128));
    const Uint8 colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
    for (int q = 0; q < 4; ++q) {
        SDL_Rect r{1 + (q % 2) * 7, 1 + (q / 2) * 7, 7, 7};
        SDL_FillRect(s.get(), &r, SDL_MapRGBA(s->format, colours[q][0], colours[q][1], colours[q][2], 255));
    }
    EXPECT_EQ(IMG_SavePNG(s.get(), file.c_str()), 0);
    auto t = std::make_shared<zb::Texture>();
    t->path = "test/quarters";
    t->file = file;
    t->width = t->height = 16;
    return t;
}

zb::DrawList busyFrame(const std::shared_ptr<zb::Texture>& pic) {
    zb::DrawList list;
    list.clear = {0.2f, 0.1f, 0.3f, 1};
    struct P {
        float x, y, w, h, sx, rot;
        zb::Color c;
    };
    const P pictures[] = {
        {0, 0, 1900, 1000, 1, 0, {1, 1, 1, 1}},                 // stretched over every band
        {-500, 200, 400, 400, 1, 33, {1, 1, 1, 1}},             // turned across a seam
        {400, -150, 300, 500, -1, -71, {1, 0.5f, 0.2f, 0.8f}},  // mirrored, turned, tinted, faded
        {100, 300, 160, 160, 1, 0, {1, 1, 1, 0.4f}},
    };
    for (const P& p : pictures) {
        zb::DrawItem item;
        item.texture = pic;
        item.center = {p.x, p.y};
        item.width = p.w;
        item.height = p.h;
        item.scaleX = p.sx;
        item.rotation = p.rot;
        item.color = p.c;
        list.items.push_back(item);
    }
    zb::DrawItem label;
    label.text = "Pop the balloon!";
    label.fontSize = 120;
    label.center = {0, 20};
    label.width = 1200;
    label.height = 200;
    label.rotation = 8;
    label.color = {1, 1, 0, 0.9f};
    list.items.push_back(label);
    return list;
}

TEST(CpuCompositor, BandsOnThreadsDrawTheSameFrameAsOneBand) {
    auto pic = quarters();
    zb::DrawList list = busyFrame(pic);
    Surface whole(SDL_CreateRGBSurfaceWithFormat(0, 480, 270, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    Surface banded(SDL_CreateRGBSurfaceWithFormat(0, 480, 270, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    zb::sdl::CpuCompositor one(nullptr, nullptr, 0), four(nullptr, nullptr, 3);
    ASSERT_EQ(one.threads(), 1);
    ASSERT_EQ(four.threads(), 4);
    for (int frame = 0; frame < 2; ++frame) {  // the second from the caches
        ASSERT_TRUE(one.draw(list, whole.get()));
        ASSERT_TRUE(four.draw(list, banded.get()));
        int differing = 0;
        for (int y = 0; y < 270; ++y)
            differing += std::memcmp(static_cast<Uint8*>(whole->pixels) + y * whole->pitch,
                                     static_cast<Uint8*>(banded->pixels) + y * banded->pitch, 480 * 4) != 0;
        EXPECT_EQ(differing, 0) << "rows that differ, frame " << frame;
    }
    // And something was drawn: the picture's red quarter shows at the upper left.
    Uint32 px = static_cast<Uint32*>(whole->pixels)[50 * whole->pitch / 4 + 200];
    EXPECT_EQ(px, 0xffff0000u);
}

int differingRows(SDL_Surface* a, SDL_Surface* b) {
    int differing = 0;
    for (int y = 0; y < a->h; ++y)
        differing += std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                                 static_cast<Uint8*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0;
    return differing;
}

long long area(const std::vector<SDL_Rect>& rects) {
    long long sum = 0;
    for (const SDL_Rect& r : rects) sum += (long long)r.w * r.h;
    return sum;
}

TEST(CpuCompositor, OnlyWhatChangedIsDrawnAndTheFrameIsTheSameAsAWholeOne) {
    auto pic = quarters();
    auto other = quarters();  // the same file as another picture: other pixels to the compositor
    other->backendData.reset();
    // 500 x 300 in a letterbox (bars left and right), with helper threads as in a window.
    const int W = 560, H = 300;
    Surface changed(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    Surface whole(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    zb::sdl::CpuCompositor onlyChanges(nullptr, nullptr, 3), everything(nullptr, nullptr, 3);
    everything.setWholeFrames(true);
    struct Step {
        const char* what;
        std::function<void(zb::DrawList&)> change;
        bool small;
        int times = 1;
    };
    const Step steps[] = {
        {"first frame", [](zb::DrawList&) {}, false},
        {"nothing", [](zb::DrawList&) {}, true},
        {"the turned picture turns", [](zb::DrawList& l) { l.items[1].rotation += 9.5f; }, true},
        {"the tinted one fades", [](zb::DrawList& l) { l.items[2].color.a = 0.35f; }, true},
        {"the faded one moves by a fraction", [](zb::DrawList& l) { l.items[3].center.x += 13.3f; }, true},
        {"the faded one grows", [](zb::DrawList& l) { l.items[3].width = l.items[3].height = 210; }, true},
        {"and is mirrored, in the same place", [](zb::DrawList& l) { l.items[3].scaleX = -1; }, true},
        {"the label's text changes", [](zb::DrawList& l) { l.items[4].text = "Pop them all!"; }, false},
        {"and it grows while the turned picture turns",
         [](zb::DrawList& l) {
             l.items[4].fontSize = 160;
             l.items[1].rotation += 40;
         },
         false},
        {"the label turns", [](zb::DrawList& l) { l.items[4].rotation = -4; }, false},
        {"the turned picture grows over much of the background",
         [](zb::DrawList& l) {
             l.items[1].width = l.items[1].height = 1400;
             l.items[1].rotation += 25;
         },
         false},
        {"and turns on, frame after frame", [](zb::DrawList& l) { l.items[1].rotation += 3; }, false, 10},
        {"the background is tinted and faded",
         [](zb::DrawList& l) {
             l.items[0].color = {0.5f, 0.8f, 1, 0.85f};
         },
         false},
        {"the turned picture turns again, frame after frame", [](zb::DrawList& l) { l.items[1].rotation += 3; }, false, 10},
        {"an item comes in the middle",
         [&](zb::DrawList& l) {
             zb::DrawItem extra = l.items[3];
             extra.center = {-300, -250};
             extra.rotation = 20;
             l.items.insert(l.items.begin() + 2, extra);
         },
         true},
        {"it goes again", [](zb::DrawList& l) { l.items.erase(l.items.begin() + 2); }, true},
        {"the topmost item goes", [](zb::DrawList& l) { l.items.pop_back(); }, false},
        {"another picture in its place", [&](zb::DrawList& l) { l.items[3].texture = other; }, true},
        {"the clear colour changes",
         [](zb::DrawList& l) {
             l.clear = {0.9f, 0.9f, 0.2f, 1};
         },
         false},
        {"the stretched background goes", [](zb::DrawList& l) { l.items.erase(l.items.begin()); }, false},
    };
    zb::DrawList list = busyFrame(pic);
    for (const Step& step : steps) {
        for (int time = 0; time < step.times; ++time) {
            step.change(list);
            ASSERT_TRUE(onlyChanges.draw(list, changed.get()));
            ASSERT_TRUE(everything.draw(list, whole.get()));
            EXPECT_EQ(differingRows(changed.get(), whole.get()), 0) << "rows that differ after: " << step.what;
            if (step.small) {
                EXPECT_LT(area(onlyChanges.damage()), W * H / 2) << "drawn again after: " << step.what;
            }
            if (std::string(step.what) == "nothing") {
                EXPECT_TRUE(onlyChanges.damage().empty());
            }
            // The rectangles do not overlap (the threads draw them at once) and lie in the target.
            const auto& d = onlyChanges.damage();
            for (size_t i = 0; i < d.size(); ++i) {
                EXPECT_TRUE(d[i].x >= 0 && d[i].y >= 0 && d[i].x + d[i].w <= W && d[i].y + d[i].h <= H);
                for (size_t j = i + 1; j < d.size(); ++j) EXPECT_FALSE(SDL_HasIntersection(&d[i], &d[j])) << step.what;
            }
        }
    }
    // The stretched background, redrawn in much of the frame while it stayed, was scaled into a
    // copy once, and again once tinted (and the frames above show each copy draws what scaling it
    // each time draws).
    EXPECT_GE(onlyChanges.scaledCopiesMade(), 2);
    EXPECT_GE(onlyChanges.scaledCopyDraws(), 10) << "items drawn from a finished copy";
    EXPECT_EQ(everything.scaledCopiesMade(), 0);
    EXPECT_EQ(onlyChanges.scaledCopiesHeld(), 0u) << "the background went at the last step";
    // A target drawn by someone else meanwhile is drawn whole after forget().
    SDL_FillRect(changed.get(), nullptr, 0xff00ff00u);
    onlyChanges.forget();
    ASSERT_TRUE(onlyChanges.draw(list, changed.get()));
    EXPECT_EQ(differingRows(changed.get(), whole.get()), 0);
}

// A 64 x 64 picture that is fully transparent but for four small dots near its corners (one
// soft), like a sheet of confetti: most of what a turned or scaled copy of it covers shows nothing.
std::shared_ptr<zb::Texture> sparseDots() {
    auto file = (scratch() / "dots.png").string();
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const SDL_Rect dots[4] = {{0, 0, 3, 3}, {58, 4, 5, 2}, {6, 61, 2, 3}, {60, 60, 4, 4}};
    for (int i = 0; i < 4; ++i)
        SDL_FillRect(s.get(), &dots[i], SDL_MapRGBA(s->format, 40 + 60 * i, 250 - 50 * i, 90, i == 3 ? 100 : 255));
    EXPECT_EQ(IMG_SavePNG(s.get(), file.c_str()), 0);
    auto t = std::make_shared<zb::Texture>();
    t->path = "test/dots";
    t->file = file;
    t->width = t->height = 64;
    return t;
}

// Where a moving item shows only transparent pixels it is neither drawn nor marked changed; what
// that leaves is the same, byte for byte, as every item drawn over all of its rectangle, and
// much less is drawn again than the rectangles it passes over.
TEST(CpuCompositor, TransparentPartsOfMovingItemsAreSkippedWithTheSamePixels) {
    auto dots = sparseDots();
    auto back = quarters();
    const int W = 1120, H = 600;
    struct Case {
        const char* what;
        zb::DrawItem item;
        std::function<void(zb::DrawItem&)> move;
    };
    auto picture = [&](float w, float rot, float sx, zb::Color c) {
        zb::DrawItem i;
        i.texture = dots;
        i.center = {-120, 40};
        i.width = i.height = w;
        i.rotation = rot;
        i.scaleX = sx;
        i.color = c;
        return i;
    };
    auto label = [](float rot, float sx) {
        zb::DrawItem i;
        i.text = "I     .     I";
        i.fontSize = 150;
        i.center = {60, -30};
        i.width = 1400;
        i.height = 220;
        i.rotation = rot;
        i.scaleX = i.scaleY = sx;
        i.color = {1, 0.8f, 0.1f, 1};
        return i;
    };
    const Case cases[] = {
        {"a turned picture", picture(1000, 17, 1, {1, 1, 1, 1}), [](zb::DrawItem& i) { i.rotation += 7.3f; }},
        {"a scaled picture moving by fractions", picture(1300, 0, 1, {1, 1, 1, 1}),
         [](zb::DrawItem& i) { i.center.x += 11.7f, i.center.y -= 4.35f; }},
        {"a picture growing", picture(900, 0, 1, {1, 1, 1, 1}), [](zb::DrawItem& i) { i.width = i.height += 37; }},
        {"a faded picture turning", picture(1000, -40, 1, {1, 1, 1, 0.55f}), [](zb::DrawItem& i) { i.rotation -= 5.1f; }},
        {"a mirrored tinted faded picture turning", picture(1000, 63, -1, {0.3f, 1, 0.6f, 0.7f}),
         [](zb::DrawItem& i) { i.rotation += 9.9f, i.center.x -= 6.2f; }},
        {"a picture smaller than drawn", picture(40, 10, 1, {1, 1, 1, 1}), [](zb::DrawItem& i) { i.center.x += 50; }},
        {"a turned label", label(12, 1), [](zb::DrawItem& i) { i.rotation += 4.4f; }},
        {"a label growing", label(0, 1), [](zb::DrawItem& i) { i.scaleX = i.scaleY *= 1.07f; }},
    };
    for (const Case& c : cases) {
        zb::DrawList list;
        list.clear = {0.2f, 0.1f, 0.3f, 1};
        zb::DrawItem background;
        background.texture = back;
        background.width = 1900;
        background.height = 1000;
        list.items = {background, c.item};
        Surface changed(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
        Surface whole(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
        zb::sdl::CpuCompositor onlyChanges(nullptr, nullptr, 3), everything(nullptr, nullptr, 3);
        everything.setWholeFrames(true);
        long long drawnAgain = 0;
        for (int frame = 0; frame < 6; ++frame) {
            if (frame > 0) c.move(list.items[1]);
            ASSERT_TRUE(onlyChanges.draw(list, changed.get())) << c.what;
            ASSERT_TRUE(everything.draw(list, whole.get())) << c.what;
            EXPECT_EQ(differingRows(changed.get(), whole.get()), 0) << c.what << ", frame " << frame;
            if (frame > 0) drawnAgain += area(onlyChanges.damage());
        }
        EXPECT_GT(drawnAgain, 0) << c.what;
        EXPECT_LT(drawnAgain, 5LL * W * H / 4) << c.what << ": a fifth of the screen a frame at most";
    }
}

// A new scene's first frame, drawn a round of parts a call while the old one stays on screen,
// is once shown the same as that frame drawn at once (the lists of the calls meanwhile are not
// drawn), and the frames after it draw what changed since, the same as whole frames.
TEST(CpuCompositor, ANewScenesFirstFrameSpreadOverCallsIsThatFrameDrawnAtOnce) {
    const int W = 560, H = 300;
    Surface spreadTarget(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    Surface whole(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    zb::sdl::CpuCompositor spread(nullptr, nullptr, 3), atOnce(nullptr, nullptr, 3);
    spread.setSpreadBudget(0);
    atOnce.setWholeFrames(true);
    zb::DrawList old = busyFrame(quarters());
    ASSERT_TRUE(spread.draw(old, spreadTarget.get()));
    old.items[1].rotation += 5;
    ASSERT_TRUE(spread.draw(old, spreadTarget.get(), true)) << "a change in the same scene is drawn at once";
    EXPECT_EQ(spread.spreadFrames(), 0);

    auto other = quarters();
    other->backendData.reset();  // the new scene's pictures: other pixels to the compositor
    ASSERT_TRUE(spread.pictures().get(*other)) << "decoded meanwhile";
    zb::DrawList first = busyFrame(other);
    zb::DrawList later = first;
    int held = 0;
    for (zb::DrawList* list = &first; !spread.draw(*list, spreadTarget.get(), true); list = &later) {
        ++held;
        later.items[1].rotation += 7;  // the scene goes on meanwhile
        ASSERT_LT(held, 20);
    }
    EXPECT_GT(held, 0) << "drawn over several calls";
    EXPECT_EQ(spread.spreadFrames(), 1);
    EXPECT_GT(area(spread.damage()), W * H / 2) << "every part drawn meanwhile is shown";
    ASSERT_TRUE(atOnce.draw(first, whole.get()));
    EXPECT_EQ(differingRows(spreadTarget.get(), whole.get()), 0) << "the first list, as drawn at once";

    for (int frame = 0; frame < 3; ++frame) {
        later.items[3].center.x += 9;
        ASSERT_TRUE(spread.draw(later, spreadTarget.get(), true));
        ASSERT_TRUE(atOnce.draw(later, whole.get()));
        EXPECT_EQ(differingRows(spreadTarget.get(), whole.get()), 0) << "frame " << frame << " after it";
        EXPECT_LT(area(spread.damage()), W * H / 2);
    }
}

TEST(CpuCompositor, AStillSceneDrawsNothingAfterItsFirstFrame) {
    zb::test::World w;
    ASSERT_TRUE(w.load("Packs"));
    w.advance(3);  // whatever comes in has come in
    zb::sdl::CpuCompositor drawer(nullptr, nullptr, 3);
    Surface target(SDL_CreateRGBSurfaceWithFormat(0, 720, 540, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    ASSERT_TRUE(drawer.draw(zb::buildDrawList(w.engine()), target.get()));
    long long first = drawer.partsDrawn();
    EXPECT_GT(first, 0);
    EXPECT_EQ(area(drawer.damage()), 720LL * 540);
    for (int frame = 0; frame < 30; ++frame) {
        w.frame();
        ASSERT_TRUE(drawer.draw(zb::buildDrawList(w.engine()), target.get()));
        EXPECT_TRUE(drawer.damage().empty()) << "frame " << frame;
    }
    EXPECT_EQ(drawer.partsDrawn(), first);
}

// The end scene (confetti, dancing mascots, the turning star, maybe the review prompt over a
// tinted backdrop) drawn frame after frame only where it changes is the same, byte for byte, as
// every frame drawn the plainest way, through its copies being made and used.
TEST(CpuCompositor, TheEndSceneDrawnWhereItChangesIsTheSameAsWholeFramesThroughout) {
    zb::test::World w;
    ASSERT_TRUE(w.load("GameEnd"));
    const int W = 800, H = 500;
    Surface changed(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    Surface whole(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    zb::sdl::CpuCompositor onlyChanges(nullptr, nullptr, 3), everything(nullptr, nullptr, 3);
    everything.setWholeFrames(true);
    long long drawnAgain = 0;
    for (int frame = 0; frame < 40; ++frame) {
        w.frame();
        zb::DrawList list = zb::buildDrawList(w.engine());
        ASSERT_TRUE(onlyChanges.draw(list, changed.get()));
        ASSERT_TRUE(everything.draw(list, whole.get()));
        ASSERT_EQ(differingRows(changed.get(), whole.get()), 0) << "frame " << frame;
        if (frame > 0) drawnAgain += area(onlyChanges.damage());
    }
    EXPECT_LT(drawnAgain, 39LL * W * H * 2 / 3) << "less than two thirds of the screen a frame";
}

// While a frame is held for pictures still decoding, the scaled copies of pictures the list no
// longer draws are freed (the old scene's, at a switch), those it still draws are kept, and the
// frame after is still the same as a whole one.
TEST(CpuCompositor, AHeldFrameFreesTheCopiesOfPicturesThatWentAndKeepsTheOthers) {
    zb::sdl::PictureDecoder noWorkers(0);  // a picture prefetched stays pending
    noWorkers.setPremultiply(true);
    const int W = 560, H = 300;
    Surface changed(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    Surface whole(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    zb::sdl::CpuCompositor onlyChanges(nullptr, &noWorkers, 3), everything(nullptr, &noWorkers, 3);
    everything.setWholeFrames(true);
    zb::DrawList old = busyFrame(quarters());
    ASSERT_TRUE(onlyChanges.draw(old, changed.get()));
    old.items[4].text = "Pop them all!";  // much of the steady background is drawn again: copied
    old.items[4].fontSize = 160;
    old.items[1].rotation += 40;
    ASSERT_TRUE(onlyChanges.draw(old, changed.get()));
    ASSERT_EQ(onlyChanges.scaledCopiesHeld(), 1u);

    auto pending = [&](const char* path) {
        auto t = quarters();
        t->backendData.reset();
        t->path = path;
        zb::sdl::prefetchPicture(noWorkers, *t);
        return t;
    };
    zb::DrawList stays = old;  // the background stays, a new picture comes and is decoding
    stays.items.push_back(stays.items[3]);
    stays.items.back().texture = pending("test/coming");
    EXPECT_FALSE(onlyChanges.draw(stays, changed.get(), true));
    EXPECT_EQ(onlyChanges.scaledCopiesHeld(), 1u) << "the background is still drawn";

    zb::DrawList next = busyFrame(pending("test/next"));  // another scene, decoding
    EXPECT_FALSE(onlyChanges.draw(next, changed.get(), true));
    EXPECT_EQ(onlyChanges.scaledCopiesHeld(), 0u) << "the old scene's copy is still held while the new one decodes";

    ASSERT_TRUE(onlyChanges.draw(next, changed.get()));  // waits for its pictures
    ASSERT_TRUE(everything.draw(next, whole.get()));
    EXPECT_EQ(differingRows(changed.get(), whole.get()), 0);
}

TEST(CpuCompositor, AWindowWithoutAGpuDrawsOnTheCpuAndHoldsANewSceneWhileItDecodes) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    zb::sdl::PictureDecoder noWorkers(0);
    noWorkers.setPremultiply(true);
    {
        zb::sdl::SdlWindow window(nullptr, &noWorkers);
        std::string error;
        ASSERT_TRUE(window.open("test", 96, 54, false, error, zb::sdl::RendererKind::Software)) << error;
        EXPECT_EQ(window.drawer(), nullptr) << "no SDL renderer";
        auto first = quarters();
        zb::DrawList a = busyFrame(first);
        EXPECT_TRUE(window.draw(a)) << "the first frame waits for its pictures";
        auto next = std::make_shared<zb::Texture>(*first);
        next->backendData.reset();
        next->path = "test/next";
        zb::sdl::prefetchPicture(noWorkers, *next);  // never decoded by a worker: pending
        zb::DrawList b = busyFrame(next);
        int held = 0;
        while (!window.draw(b) && held <= zb::sdl::SdlWindow::kMaxHeldFrames) ++held;
        EXPECT_EQ(held, zb::sdl::SdlWindow::kMaxHeldFrames);
        EXPECT_EQ(window.pictureUploads(), 2);
        std::string shot = (scratch() / "window.png").string();
        ASSERT_TRUE(window.saveFrame(b, shot, error)) << error;
        Surface saved(IMG_Load(shot.c_str()), SDL_FreeSurface);
        ASSERT_TRUE(saved);
        int w = 0, h = 0;
        window.outputSize(w, h);
        EXPECT_EQ(saved->w, w);
        EXPECT_EQ(saved->h, h);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
