// Clip lengths: read from an Ogg (Vorbis or Opus) file's pages (fast), they agree with what the decoder says for
// every sound the game ships (the decoder stays the way for a file whose pages do not say the
// length); a cut file gives what it holds, and a file that is no sound is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/audio_clip.h"

namespace {

namespace fs = std::filesystem;

TEST(ClipLength, FromThePagesAgreesWithTheDecoderForEveryShippedSound) {
    int checked = 0;
    for (auto& e : fs::recursive_directory_iterator(ZIB_TEST_CONTENT_BUILT)) {
        if (e.path().extension() != ".ogg" && e.path().extension() != ".opus") continue;
        double fast = zb::readClipLength(e.path().string()), slow = zb::readClipLengthDecoding(e.path().string());
        ASSERT_GT(slow, 0) << e.path();
        EXPECT_NEAR(fast, slow, 0.001) << e.path();
        ++checked;
    }
    EXPECT_GT(checked, 100) << "the built sounds were not found";
}

TEST(ClipLength, ACutFileGivesTheLengthItHoldsAndAForeignOneIsRefused) {
    fs::path any;
    for (auto& e : fs::recursive_directory_iterator(ZIB_TEST_CONTENT_BUILT))
        if (e.path().extension() == ".ogg" && fs::file_size(e.path()) > 20000) {
            any = e.path();
            break;
        }
    ASSERT_FALSE(any.empty());
    fs::path dir = fs::temp_directory_path() / ("zb_clip_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ifstream in(any, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Its last pages cut off in the middle: the pages that are left still give a length, a
    // shorter one, and never more than the whole.
    std::ofstream((dir / "cut.ogg").string(), std::ios::binary) << bytes.substr(0, bytes.size() * 2 / 3);
    double whole = zb::readClipLength(any.string()), cut = zb::readClipLength((dir / "cut.ogg").string());
    EXPECT_GT(cut, 0);
    EXPECT_LT(cut, whole);
    std::ofstream((dir / "text.ogg").string()) << "not a sound at all";
    EXPECT_LT(zb::readClipLength((dir / "text.ogg").string()), 0);
    fs::remove_all(dir);
}

}  // namespace
