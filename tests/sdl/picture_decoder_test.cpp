// Decoding pictures: PNG files read straight into the drawing format give the same pixels as
// SDL_image's reading converted afterwards, with and without alpha and from a palette.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/sdl/picture_decoder.h"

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
    struct Case { const char* what; Uint32 format; bool opaque; };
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
