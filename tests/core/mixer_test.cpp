// The mixer's dip of the music under a voice line: down and back along a short ramp, never in
// one step, as the backend is told it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/mixer.h"

namespace zb::test {
namespace {

struct Levels : AudioOutput {
    std::vector<float> music;
    void start(const Voice&) override {}
    void stop(unsigned long long) override {}
    void setPaused(bool) override {}
    void setGroupVolume(AudioGroup g, float v) override {
        if (g == AudioGroup::Music) music.push_back(v);
    }
};

TEST(Mixer, TheMusicDipsUnderAVoiceLineAndComesBackAlongARamp) {
    constexpr double kFrame = 1.0 / 60, kLine = 1.0;
    constexpr float kDip = 0.35f;
    Mixer m;
    Levels out;
    m.setOutput(&out);
    m.setDuck(AudioGroup::Music, AudioGroup::Voice, kDip);
    auto clip = std::make_shared<AudioClip>();
    clip->length = kLine;
    ASSERT_EQ(m.start(nullptr, clip, false, false, AudioGroup::Voice, 1, 0), Mixer::Started::Now);

    // The biggest change a frame may bring, and where each ramp must be complete.
    const float maxStep = float((1 - kDip) * kFrame / Mixer::kDuckRamp) + 1e-4f;
    float before = m.heardVolume(AudioGroup::Music);
    int between = 0;
    for (double t = kFrame; t < kLine + 0.3; t += kFrame) {
        m.update(t);
        float now = m.heardVolume(AudioGroup::Music);
        EXPECT_LE(std::fabs(now - before), maxStep) << "a step at " << t << " s";
        if (now > kDip + 1e-4f && now < 1 - 1e-4f) ++between;
        if (t > Mixer::kDuckRamp + kFrame && t < kLine) {
            EXPECT_FLOAT_EQ(now, kDip) << "dipped at " << t << " s";
        }
        before = now;
    }
    EXPECT_FLOAT_EQ(m.heardVolume(AudioGroup::Music), 1) << "back after the line";
    EXPECT_GE(between, 2 * int(Mixer::kDuckRamp / kFrame) - 2) << "levels between, down and up";
    ASSERT_FALSE(out.music.empty());
    EXPECT_FLOAT_EQ(out.music.back(), 1) << "the backend is told the level it ends at";
    for (size_t i = 1; i < out.music.size(); ++i) EXPECT_LE(std::fabs(out.music[i] - out.music[i - 1]), maxStep);
}

}  // namespace
}  // namespace zb::test
