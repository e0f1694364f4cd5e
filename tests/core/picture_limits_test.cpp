// Pictures in the installed content are held to the content build's limits when the game loads
// them too: a picture bomb dropped in after the build (a small file whose header promises
// gigabytes of pixels) is refused from its header, logged with its file, and reads as missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "tests/support/files.h"

namespace zb::test {
namespace {

// The start of a PNG as far as its header's size: all that is read before the limits are checked.
std::string pngHead(std::uint32_t w, std::uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    s += std::string("\0\0\0\x0dIHDR", 8);
    for (std::uint32_t v : {w, h})
        for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    s += std::string("\x08\x06\0\0\0", 5);
    return s + std::string(64, '\0');
}

TEST(PictureLimits, APictureOverTheContentLimitsIsRefusedFromItsHeader) {
    struct Case {
        std::uint32_t w, h;
        bool loads;
        const char* log;  // part of the error logged when refused
    };
    const Case cases[] = {
        {160, 160, true, ""},
        {4096, 2048, true, ""},  // at both limits
        {4097, 16, false, "is 4097x16, over the limit of 4096 pixels a side and 8388608 in all; not loaded"},
        {2048, 4097, false, "is 2048x4097, over the limit"},
        {4096, 4096, false, "is 4096x4096, over the limit"},  // each side within, too many in all
        {16384, 16384, false, "is 16384x16384, over the limit"},
        {0x80000000u, 1, false, "is not a PNG picture"},  // a size no PNG has
    };
    const std::string root = tempDir("picture-limits");
    for (const Case& c : cases) {
        const std::string name = "Textures/p" + std::to_string(c.w) + "x" + std::to_string(c.h);
        SCOPED_TRACE(name);
        writeFile(root + "/" + name + ".png", pngHead(c.w, c.h));
        Log log;
        std::vector<std::string> errors;
        log.addSink([&](LogLevel level, const std::string& t) {
            if (level == LogLevel::Error) errors.push_back(t);
        });
        Resources res(log);
        res.setRoots({root});
        auto t = res.texture(name);
        EXPECT_EQ(t != nullptr, c.loads);
        if (c.loads) {
            EXPECT_TRUE(errors.empty());
            ASSERT_TRUE(t);
            EXPECT_EQ(t->width, static_cast<int>(c.w));
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(root + "/" + name + ".png' " + c.log), std::string::npos) << errors[0];
            EXPECT_EQ(res.texture(name), nullptr) << "refused again from the cache, not read again";
        }
    }
}

}  // namespace
}  // namespace zb::test
