// The hint's glow stands out on every background the games use: drawn at its dimmest (the low
// end of its pulse) over any spot of any background, some part of it changes a colour channel
// by at least kLeastChange, so a child sees it on the pale walls as on the night sky.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/value.h"
#include "tests/support/world.h"

namespace {

namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kLeastChange = 72;  // of 255, in the channel that changes most (a cream glow: 32 on pale walls)

Surface loadRgba(const std::string& file) {
    Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) return Surface(nullptr, SDL_FreeSurface);
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

const Uint8* at(SDL_Surface* s, int x, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4; }

// The glow's alpha at the low end of its pulse, as its template sets it.
float dimmestAlpha() {
    std::ifstream in(zb::test::contentSource() + "/templates/Prefabs/HintGlow.json");
    std::stringstream ss;
    ss << in.rdbuf();
    zb::Value doc;
    std::string err;
    if (!zb::parseJson(ss.str(), doc, err)) return -1;
    const zb::Value* root = doc.find("root");
    const zb::Value* comps = root ? root->find("components") : nullptr;
    if (!comps) return -1;
    for (auto& c : comps->items)
        if (const zb::Value* t = c.find("type"); t && t->text == "AlphaTween")
            if (const zb::Value* from = c.find("from")) return static_cast<float>(from->number);
    return -1;
}

TEST(HintGlow, StandsOutOnEverySpotOfEveryBackground) {
    const float dim = dimmestAlpha();
    ASSERT_GT(dim, 0) << "the glow's template pulses its alpha";
    Surface glow = loadRgba(zb::test::contentBuilt() + "/Hints/glow.png");
    ASSERT_TRUE(glow) << IMG_GetError();
    int backgrounds = 0;
    for (auto& e : fs::directory_iterator(zb::test::contentBuilt() + "/Textures/Backgrounds")) {
        if (e.path().extension() != ".png") continue;
        Surface bg = loadRgba(e.path().string());
        ASSERT_TRUE(bg) << e.path();
        ++backgrounds;
        int worst = 255;
        std::string where;
        for (int i = 1; i < 12; ++i)
            for (int j = 1; j < 6; ++j) {
                const int bx = bg->w * i / 12, by = bg->h * j / 6;
                const Uint8* b = at(bg.get(), bx, by);
                int best = 0;  // the largest change any part of the glow makes here
                for (int y = 0; y < glow->h; y += 4)
                    for (int x = 0; x < glow->w; x += 4) {
                        const Uint8* g = at(glow.get(), x, y);
                        const float a = dim * static_cast<float>(g[3]) / 255.0f;
                        for (int k = 0; k < 3; ++k)
                            best = std::max(best, static_cast<int>(std::lround(a * std::abs(g[k] - b[k]))));
                    }
                if (best < worst) {
                    worst = best;
                    where = std::to_string(bx) + "," + std::to_string(by);
                }
            }
        EXPECT_GE(worst, kLeastChange) << e.path().filename().string() << " at " << where;
    }
    EXPECT_GE(backgrounds, 20);
}

}  // namespace
