// The label cache for drawing on the CPU: a label rendered after labels of other pixel sizes
// (one font set to each size in turn) has the same pixels as one rendered first at its size,
// and the rendered text held stays within its budget across scenes' worth of labels while
// every label of the frame being drawn, and of the one before, stays.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/text_cache.h"

namespace {

using zb::TextAlign;
using zb::sdl::TextCache;

constexpr SDL_Color kInk{40, 20, 90, 255};

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
            return false;
    return true;
}

TEST(TextCache, ALabelAfterOtherSizesHasThePixelsOfOneRenderedFirst) {
    if (TextCache::findFontFile().empty()) GTEST_SKIP() << "no font installed";
    struct Ask {
        const char* text;
        int px;
        int wrap;
        TextAlign align;
    };
    const Ask asks[] = {
        {"You did it!", 150, 1100, TextAlign::Center},
        {"Enjoying Zibbleton?", 50, 500, TextAlign::Center},
        {"For grown-ups: a rating in the store helps us a lot.", 26, 440, TextAlign::Left},
        {"I like it!", 27, 166, TextAlign::Right},
    };
    TextCache mixed(nullptr, nullptr);
    // Every size first in a cache of its own, then all of them in one cache, in turn.
    for (const Ask& a : asks) {
        TextCache alone(nullptr, nullptr);
        const TextCache::Entry* first = alone.get(a.text, a.px, kInk, a.wrap, a.align);
        ASSERT_TRUE(first && first->surface) << a.text;
        for (const Ask& other : asks) {  // the font is set to every other size before this one
            if (&other != &a) {
                ASSERT_NE(mixed.get(other.text, other.px + 1, kInk, other.wrap, other.align), nullptr);
            }
        }
        const TextCache::Entry* later = mixed.get(a.text, a.px, kInk, a.wrap, a.align);
        ASSERT_TRUE(later && later->surface) << a.text;
        EXPECT_TRUE(samePixels(first->surface, later->surface)) << a.text << " at " << a.px;
    }
}

TEST(TextCache, HeldTextStaysWithinItsBudgetAndKeepsTheLabelsOnScreen) {
    if (TextCache::findFontFile().empty()) GTEST_SKIP() << "no font installed";
    TextCache cache(nullptr, nullptr);
    // Scenes of eight big labels each, every scene shown for three frames; the labels of one
    // scene are more than half the budget.
    auto label = [](int scene, int i) { return "Scene " + std::to_string(scene) + " label " + std::to_string(i); };
    size_t sceneBytes = 0;
    for (int scene = 0; scene < 12; ++scene) {
        std::vector<const TextCache::Entry*> shown;
        for (int frame = 0; frame < 3; ++frame) {
            shown.clear();
            size_t bytes = 0;
            for (int i = 0; i < 8; ++i) {
                const TextCache::Entry* e = cache.get(label(scene, i), 96, kInk, 900, TextAlign::Center);
                ASSERT_TRUE(e && e->surface);
                shown.push_back(e);
                bytes += size_t(e->w) * size_t(e->h) * 4;
            }
            sceneBytes = std::max(sceneBytes, bytes);
            cache.endFrame();
            // Dropping never touches what this frame draws.
            for (int i = 0; i < 8; ++i) {
                ASSERT_TRUE(cache.has(label(scene, i), 96, kInk, 900, TextAlign::Center));
                EXPECT_NE(shown[size_t(i)]->surface, nullptr);
            }
            if (scene > 0 && frame == 0) {  // the scene before was drawn in the last frame: still there
                EXPECT_TRUE(cache.has(label(scene - 1, 0), 96, kInk, 900, TextAlign::Center));
            }
        }
        EXPECT_LE(cache.bytes(), TextCache::kKeepBytes + sceneBytes) << "after scene " << scene;
    }
    ASSERT_GT(sceneBytes * 2, TextCache::kKeepBytes) << "labels too small to show the budget";
    // Scenes long gone were let go.
    EXPECT_FALSE(cache.has(label(0, 0), 96, kInk, 900, TextAlign::Center));
    EXPECT_FALSE(cache.has(label(5, 7), 96, kInk, 900, TextAlign::Center));
}

TEST(TextCache, ALabelNotDrawnForAWhileGoesWhateverTheBudget) {
    if (TextCache::findFontFile().empty()) GTEST_SKIP() << "no font installed";
    TextCache cache(nullptr, nullptr);
    ASSERT_NE(cache.get("Later", 30, kInk, 0, TextAlign::Center), nullptr);
    ASSERT_NE(cache.get("Again", 30, kInk, 0, TextAlign::Center), nullptr);
    cache.endFrame();
    for (unsigned long long f = 1; f <= TextCache::kUnusedFrames + 1; ++f) {
        if (f % 60 == 0) {  // now and then
            ASSERT_NE(cache.get("Again", 30, kInk, 0, TextAlign::Center), nullptr);
        }
        ASSERT_NE(cache.get("Always", 30, kInk, 0, TextAlign::Center), nullptr);
        cache.endFrame();
    }
    EXPECT_LT(cache.bytes(), TextCache::kKeepBytes);
    EXPECT_FALSE(cache.has("Later", 30, kInk, 0, TextAlign::Center));
    EXPECT_TRUE(cache.has("Again", 30, kInk, 0, TextAlign::Center));
    EXPECT_TRUE(cache.has("Always", 30, kInk, 0, TextAlign::Center));
}

// However long a text a label hands over, the renderer lays out a bounded part of it, and a
// picture of bounded size: a million characters cost no more than a thousand.
TEST(TextCache, AHugeTextIsLaidOutOnlyUpToItsBound) {
    if (TextCache::findFontFile().empty()) GTEST_SKIP() << "no font installed";
    struct Ask {
        size_t chars;
        int px;
    };
    const Ask asks[] = {{200000, 46}, {1000000, 46}, {1000000, 600}};
    for (const Ask& a : asks) {
        SCOPED_TRACE(std::to_string(a.chars) + " characters at " + std::to_string(a.px) + " px");
        TextCache cache(nullptr, nullptr);
        std::string text;
        for (size_t i = 0; text.size() < a.chars; ++i) text += i % 7 == 6 ? " " : "\xC3\xA9";  // two-byte letters and spaces
        const TextCache::Entry* e = cache.get(text, a.px, kInk, 700, TextAlign::Left);
        ASSERT_TRUE(e && e->surface);
        EXPECT_LE(cache.laidOutBytes(), TextCache::maxTextBytes(a.px));
        EXPECT_LE(size_t(e->w) * size_t(e->h), 2 * TextCache::kMaxTextPixels);
        // Drawn again the next frame: nothing more is laid out.
        cache.endFrame();
        const unsigned long long once = cache.laidOutBytes();
        EXPECT_EQ(cache.get(text, a.px, kInk, 700, TextAlign::Left), e);
        EXPECT_TRUE(cache.has(text, a.px, kInk, 700, TextAlign::Left));
        EXPECT_EQ(cache.laidOutBytes(), once);
    }
    EXPECT_EQ(TextCache::maxTextBytes(46), TextCache::kMaxTextBytes);
    EXPECT_LT(TextCache::maxTextBytes(600), 100u);
}

}  // namespace
