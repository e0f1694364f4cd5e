// SDL_mixer output: with no audio device the game runs silent and says so once; with SDL's
// dummy device each voice gets its own channel at group volume x voice volume; clips are kept
// at their own rate and channel count and brought to the device's as they play.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sdl/pcm_sound.h"
#include "platform/sdl/sdl_audio_output.h"

namespace {

using zb::AudioGroup;

// One second of a quiet 440 Hz tone as a 16-bit mono WAV file.
std::shared_ptr<zb::AudioClip> tone() {
    // The process id keeps test programs running side by side from writing the same file; within
    // one process each call rewrites it with the same bytes.
    auto file = (std::filesystem::temp_directory_path() / ("zb_sdl_tone_" + std::to_string(getpid()) + ".wav")).string();
    const int rate = 22050, n = rate;
    std::ofstream out(file, std::ios::binary);
    // Both helpers copy the number's bytes as they lie in memory, which gives the little-endian
    // fields WAV asks for only on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data header, then 22050 samples of 2 bytes, so 44136.
    u32(36 + n * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(n * 2);
    for (int i = 0; i < n; ++i) u16(uint16_t(int16_t(3000 * std::sin(i * 2 * M_PI * 440 / rate))));
    // Closing flushes the samples to disk before anyone gets the clip and reads the file.
    out.close();
    auto clip = std::make_shared<zb::AudioClip>();
    clip->path = "test/tone";
    clip->file = file;
    clip->length = 1;
    return clip;
}

zb::Voice voice(unsigned long long id, std::shared_ptr<zb::AudioClip> clip, AudioGroup g, float volume) {
    zb::Voice v;
    v.id = id;
    v.clip = std::move(clip);
    v.group = g;
    v.volume = volume;
    v.loop = true;  // keeps playing for as long as the test looks
    return v;
}

TEST(SdlAudioOutput, NoDeviceRunsSilentAndLogsOnce) {
    // SDL reads this variable when audio is initialised, so it is set before open(). No driver has
    // this name, so opening fails even on a machine with speakers.
    setenv("SDL_AUDIODRIVER", "none", 1);
    zb::Log log;
    int lines = 0;
    log.addSink([&](zb::LogLevel, const std::string&) { ++lines; });
    {
        // The inner scope destroys the output before the lines are counted, so anything logged on
        // teardown counts too.
        zb::sdl::SdlAudioOutput out(&log);
        EXPECT_FALSE(out.open());
        EXPECT_FALSE(out.open());
        auto clip = tone();
        // After a failed open each call must still be accepted without another log line, and the
        // voice gets no channel.
        out.start(voice(1, clip, AudioGroup::Voice, 1));
        out.setGroupVolume(AudioGroup::Voice, 0.5f);
        out.setPaused(true);
        out.stop(1);
        EXPECT_EQ(out.channelOf(1), -1);
    }
    EXPECT_EQ(lines, 1);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioOutput, VoicesOnChannelsAtGroupTimesVoiceVolume) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    zb::Log log;
    zb::sdl::SdlAudioOutput out(&log);
    ASSERT_TRUE(out.open());
    auto clip = tone();
    out.setGroupVolume(AudioGroup::Voice, 0.5f);
    out.start(voice(7, clip, AudioGroup::Voice, 0.5f));
    out.start(voice(8, clip, AudioGroup::Effects, 1));
    // The name "music" stands for voice 7, which is in the Voice group; the Music group comes in
    // only at the end of this test.
    int music = out.channelOf(7), effects = out.channelOf(8);
    ASSERT_GE(music, 0);
    ASSERT_GE(effects, 0);
    EXPECT_NE(music, effects);
    // A volume of -1 only asks for the current value. With SDL_mixer's maximum of 128, 0.5 x 0.5
    // gives 32.
    EXPECT_EQ(Mix_Volume(music, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(effects, -1), MIX_MAX_VOLUME);
    out.setGroupVolume(AudioGroup::Voice, 1);
    // The new group volume must reach a voice that is already playing: 1 x 0.5 gives 64.
    EXPECT_EQ(Mix_Volume(music, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(effects, -1), MIX_MAX_VOLUME) << "other groups keep theirs";

    out.setPaused(true);
    EXPECT_TRUE(Mix_Paused(music) && Mix_Paused(effects));
    out.start(voice(9, clip, AudioGroup::Effects, 1));
    EXPECT_TRUE(Mix_Paused(out.channelOf(9))) << "a voice started while paused waits too";
    out.setPaused(false);
    EXPECT_FALSE(Mix_Paused(music));

    out.stop(7);
    EXPECT_EQ(out.channelOf(7), -1);
    EXPECT_FALSE(Mix_Playing(music));
    EXPECT_TRUE(Mix_Playing(effects));
    EXPECT_EQ(log.errorCount(), 0);

    // The music group streams its track (one at a time) at group volume x voice volume.
    out.setGroupVolume(AudioGroup::Music, 0.5f);
    out.start(voice(10, clip, AudioGroup::Music, 0.5f));
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(out.channelOf(10), -1) << "music takes no effects channel";
    out.stop(10);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(log.errorCount(), 0);
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioOutput, AClipMetBeforehandDecodesInTheBackgroundAndItsVoiceStartsOnceDecoded) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    zb::Log log;
    zb::sdl::SdlAudioOutput out(&log);
    ASSERT_TRUE(out.open());
    auto clip = tone();
    out.prefetch(*clip);
    out.start(voice(1, clip, AudioGroup::Voice, 1));  // its decode may still be going on
    // Polls for about a second at most (200 x 5 ms) and leaves as soon as the voice has its
    // channel, so a slow decode does not fail the test.
    for (int i = 0; i < 200 && out.channelOf(1) < 0; ++i) {
        SDL_Delay(5);
        out.poll();
    }
    EXPECT_GE(out.channelOf(1), 0);
    EXPECT_EQ(out.waiting(), 0u);

    // Stopped before its decode was done: it never plays.
    auto other = tone();
    other->path = "test/other";
    out.prefetch(*other);
    out.start(voice(2, other, AudioGroup::Effects, 1));
    out.stop(2);
    // About 100 ms of polling gives the decode time to finish, so a voice started in spite of the
    // stop would show up here.
    for (int i = 0; i < 20; ++i) {
        SDL_Delay(5);
        out.poll();
    }
    EXPECT_EQ(out.channelOf(2), -1);
    EXPECT_EQ(out.waiting(), 0u);
    EXPECT_EQ(log.errorCount(), 0);
    out.close();
    unsetenv("SDL_AUDIODRIVER");
}

TEST(PcmSound, BroughtToTheDevicesRateAndChannelsAsItPlays) {
    using zb::sdl::PcmSound;
    const std::int16_t mono[] = {0, 1000, -1000, 2000};
    const std::int16_t stereo[] = {100, 300, -200, 200, 50, 50};
    struct Case {
        const char* what;
        std::shared_ptr<PcmSound> sound;
        int deviceRate, deviceChannels, frames;
        bool loop;
        std::vector<std::int16_t> expected;
    };
    // In the first case the cursor moves half a source frame per output frame: 0, 500 (between 0
    // and 1000), 1000, 0 and so on. At 3.5 there is no next sample, so 2000 is held. For stereo to
    // mono, the pairs (100, 300), (-200, 200) and (50, 50) average to 200, 0 and 50.
    const Case cases[] = {
        {"mono at half the rate: every sample twice, halfway between, on both channels",
         PcmSound::of(22050, 1, mono, 4),
         44100,
         2,
         8,
         false,
         {0, 0, 500, 500, 1000, 1000, 0, 0, -1000, -1000, 500, 500, 2000, 2000, 2000, 2000}},
        {"past the end: silence", PcmSound::of(44100, 1, mono, 4), 44100, 1, 6, false, {0, 1000, -1000, 2000, 0, 0}},
        {"looped: round again, the last sample leading to the first",
         PcmSound::of(44100, 1, mono, 4),
         44100,
         1,
         6,
         true,
         {0, 1000, -1000, 2000, 0, 1000}},
        {"stereo on a mono device: the mean", PcmSound::of(44100, 2, stereo, 3), 44100, 1, 3, false, {200, 0, 50}},
        {"stereo on stereo at its rate: as it is",
         PcmSound::of(44100, 2, stereo, 3),
         44100,
         2,
         3,
         false,
         {100, 300, -200, 200, 50, 50}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.sound) << c.what;
        PcmSound::Cursor at = c.sound->cursorFor(c.deviceRate, c.loop);
        // The filler value proves that every sample is overwritten: silence past the end must be
        // written as 0, not left alone or added to.
        std::vector<std::int16_t> out(size_t(c.frames * c.deviceChannels), 12345);
        c.sound->mixInto(at, out.data(), c.frames, c.deviceChannels);
        EXPECT_EQ(out, c.expected) << c.what;
    }
    // The end is told once it has passed.
    auto sound = PcmSound::of(44100, 1, mono, 4);
    PcmSound::Cursor at = sound->cursorFor(44100, false);
    std::int16_t out[4];
    // Four frames use up the sound exactly, and the call still returns true; only the next one,
    // with nothing left to play, returns false.
    EXPECT_TRUE(sound->mixInto(at, out, 4, 1));
    EXPECT_FALSE(sound->mixInto(at, out, 4, 1));
}

TEST(SdlAudioOutput, AClipIsKeptAtItsOwnRateAndChannelsAndPlaysOnAChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    zb::Log log;
    {
        zb::sdl::SdlAudioOutput out(&log);
        ASSERT_TRUE(out.open());
        ASSERT_TRUE(out.ownFormat()) << "a 16-bit device";
        auto clip = tone();  // one second, mono, 22.05 kHz
        zb::Voice v = voice(3, clip, AudioGroup::Effects, 1);
        // voice() makes looping voices; this one plays through once, and its one second outlasts
        // the half second of listening below.
        v.loop = false;
        out.start(v);
        EXPECT_EQ(zb::sdl::SdlAudioOutput::decodedBytes(*clip), 22050u * 2) << "not 44.1 kHz stereo (4 times as much)";
        int ch = out.channelOf(3);
        ASSERT_GE(ch, 0);
        EXPECT_TRUE(Mix_Playing(ch));
        // It is heard: the device's mix carries the tone (3000 loud at most).
        static std::atomic<int> loudest{0};
        // SDL_mixer calls this on the audio thread, hence the atomic. A plain function pointer is
        // needed, so the lambda captures nothing and reaches the peak through a static.
        Mix_SetPostMix(
            [](void*, Uint8* stream, int len) {
                auto* s = reinterpret_cast<std::int16_t*>(stream);
                // The length is in bytes, two per sample. Only this callback writes the peak, so
                // the separate load and store lose nothing.
                for (int i = 0; i < len / 2; ++i) loudest = std::max(loudest.load(), std::abs(int(s[i])));
            },
            nullptr);
        for (int i = 0; i < 100 && loudest < 1000; ++i) SDL_Delay(5);
        // Unhooked before the checks, so the peak no longer changes between them.
        Mix_SetPostMix(nullptr, nullptr);
        EXPECT_GE(loudest, 1000);
        EXPECT_LE(loudest, 3001);
        out.stop(3);
        EXPECT_FALSE(Mix_Playing(ch));
        // A second voice of the same clip starts on a free channel again.
        out.start(voice(4, clip, AudioGroup::Voice, 1));
        EXPECT_GE(out.channelOf(4), 0);
    }
    EXPECT_EQ(log.errorCount(), 0);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
