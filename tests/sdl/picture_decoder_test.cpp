// Decoding pictures: PNG files read straight into the drawing format give the same pixels as
// SDL_image's reading converted afterwards, with and without alpha and from a palette.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/sdl/picture_decoder.h"
#include "platform/sdl/surface_disposal.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::string scratchFile(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("zb_sdl_png_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// A 23 x 9 picture (odd width: row padding) of gradients in the format asked for.
std::string written(Uint32 format, const char* name) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 23, 9, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 23; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, Uint8(x * 11), Uint8(y * 28), Uint8(255 - x * 5), Uint8(x * y % 256));
    Surface out(SDL_ConvertSurfaceFormat(s.get(), format, 0), SDL_FreeSurface);
    if (format == SDL_PIXELFORMAT_INDEX8) {
        out.reset(SDL_CreateRGBSurfaceWithFormat(0, 23, 9, 8, SDL_PIXELFORMAT_INDEX8));
        SDL_Color colours[4] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {9, 9, 9, 255}};
        SDL_SetPaletteColors(out->format->palette, colours, 0, 4);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 23; ++x) static_cast<Uint8*>(out->pixels)[y * out->pitch + x] = Uint8((x + y) % 4);
    }
    std::string file = scratchFile(name);
    EXPECT_EQ(IMG_SavePNG(out.get(), file.c_str()), 0) << IMG_GetError();
    return file;
}

TEST(PictureDecoder, PngStraightIntoTheDrawingFormatHasSdlImagesPixels) {
    struct Case {
        const char* what;
        Uint32 format;
        bool opaque;
    };
    const Case cases[] = {
        {"with alpha", SDL_PIXELFORMAT_RGBA32, false},
        {"without", SDL_PIXELFORMAT_RGB24, true},
        {"a palette with transparent colours", SDL_PIXELFORMAT_INDEX8, false},
    };
    for (const Case& c : cases) {
        std::string file = written(c.format, (std::string(c.what) + ".png").c_str());
        bool opaque = !c.opaque;
        std::string error;
        Surface direct(zb::sdl::decodePictureFile(file, opaque, error), SDL_FreeSurface);
        ASSERT_TRUE(direct) << c.what << ": " << error;
        EXPECT_EQ(opaque, c.opaque) << c.what;
        Uint32 want = c.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
        EXPECT_EQ(direct->format->format, want) << c.what;
        Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
        ASSERT_TRUE(loaded);
        Surface converted(SDL_ConvertSurfaceFormat(loaded.get(), want, 0), SDL_FreeSurface);
        int differing = 0;
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 23; ++x) {
                Uint32 a = static_cast<Uint32*>(direct->pixels)[y * direct->pitch / 4 + x];
                Uint32 b = static_cast<Uint32*>(converted->pixels)[y * converted->pitch / 4 + x];
                if (c.opaque) a &= 0xffffff, b &= 0xffffff;
                differing += a != b;
            }
        EXPECT_EQ(differing, 0) << c.what;
    }
    bool opaque = false;
    std::string error;
    std::string broken = scratchFile("broken.png");
    std::FILE* f = std::fopen(broken.c_str(), "wb");
    std::fputs("\x89PNG not really", f);
    std::fclose(f);
    EXPECT_EQ(zb::sdl::decodePictureFile(broken, opaque, error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace

namespace {

// A held decoder (the frame that may switch scenes) starts no job on its workers, yet a job
// someone waits for is decoded by the one waiting (the first frame never hangs), and once let
// go the workers take the jobs that waited, after the disposals queued before them.
TEST(PictureDecoder, AHeldDecoderStartsNothingButAWaitedJobAndTakesTheRestWhenLetGo) {
    zb::sdl::PictureDecoder decoder(2);
    std::string file = written(SDL_PIXELFORMAT_RGBA32, "held.png");
    decoder.hold();
    auto waited = decoder.start(file), queued = decoder.start(file);
    SDL_Delay(30);  // time a worker would have taken a job in
    EXPECT_FALSE(queued->done()) << "a worker took a job while held";
    waited->wait();
    Surface s(waited->take(), SDL_FreeSurface);
    ASSERT_TRUE(s) << waited->error();
    EXPECT_EQ(s->w, 23);
    zb::sdl::disposeSurface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    decoder.release();
    for (int i = 0; i < 500 && !queued->done(); ++i) SDL_Delay(10);
    EXPECT_TRUE(queued->done()) << "no worker took the job once let go";
    Surface q(queued->take(), SDL_FreeSurface);
    ASSERT_TRUE(q) << queued->error();
    EXPECT_EQ(q->h, 9);
}

}  // namespace
