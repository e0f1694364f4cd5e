// Voice lines are Opus: a shipped line decodes to 16-bit mono at 48 kHz, as long as its pages
// say and not silent, and plays through the mixer at the device's rate for that long; a cut file
// gives what it holds and a file that is no Opus is refused with a reason.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/sdl/pcm_sound.h"

namespace {

namespace fs = std::filesystem;

const std::string kLine = std::string(ZIB_TEST_CONTENT_BUILT) + "/Lines/Numbers/7.opus";

// The RMS of the samples, read back through the mixer at the sound's own rate (one step a frame).
double rms(const zb::sdl::PcmSound& s) {
    auto c = s.cursorFor(s.rate(), false);
    std::vector<std::int16_t> out(s.frames());
    s.mixInto(c, out.data(), int(out.size()), 1);
    double sum = 0;
    for (auto x : out) sum += double(x) * x;
    return std::sqrt(sum / double(out.size()));
}

TEST(OpusVoice, ALineDecodesAtFortyEightKilohertzForItsLengthAndIsHeard) {
    std::string error;
    auto s = zb::sdl::PcmSound::decode(kLine, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->rate(), 48000);
    EXPECT_EQ(s->channels(), 1);
    double length = zb::readClipLength(kLine);
    EXPECT_GT(length, 0.3);
    EXPECT_NEAR(s->seconds(), length, 0.001);
    EXPECT_NEAR(zb::readClipLengthDecoding(kLine), length, 0.001);
    EXPECT_GT(rms(*s), 1000.0);  // speech near -16 LUFS, not a quiet hiss (about -30 dBFS)

    // Through the mixer at 44.1 kHz stereo: it sounds for its length there, then stops.
    auto c = s->cursorFor(44100, false);
    std::vector<std::int16_t> out(2 * 4410);
    int buffers = 0;
    while (s->mixInto(c, out.data(), 4410, 2) && buffers < 1000) ++buffers;
    EXPECT_NEAR(buffers * 0.1, length, 0.1);
}

TEST(OpusVoice, ACutFileGivesWhatItHoldsAndAForeignOneIsRefused) {
    // A long line (several pages of sound), cut off in the middle of its pages.
    fs::path longest;
    for (auto& e : fs::recursive_directory_iterator(ZIB_TEST_CONTENT_BUILT))
        if (e.path().extension() == ".opus" && (longest.empty() || fs::file_size(e.path()) > fs::file_size(longest)))
            longest = e.path();
    ASSERT_FALSE(longest.empty());
    fs::path dir = fs::temp_directory_path() / ("zb_opus_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ifstream in(longest, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 15000u);
    std::string error;
    auto whole = zb::sdl::PcmSound::decode(longest.string(), error);
    ASSERT_TRUE(whole) << error;

    std::ofstream((dir / "cut.opus").string(), std::ios::binary) << bytes.substr(0, bytes.size() * 2 / 3);
    auto cut = zb::sdl::PcmSound::decode((dir / "cut.opus").string(), error);
    ASSERT_TRUE(cut) << error;
    EXPECT_LT(cut->frames(), whole->frames());
    EXPECT_GT(zb::readClipLength((dir / "cut.opus").string()), 0);

    std::ofstream((dir / "text.opus").string()) << "not a sound at all";
    error.clear();
    EXPECT_FALSE(zb::sdl::PcmSound::decode((dir / "text.opus").string(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_LT(zb::readClipLength((dir / "text.opus").string()), 0);
    fs::remove_all(dir);
}

}  // namespace
