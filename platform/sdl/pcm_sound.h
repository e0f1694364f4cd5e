// A sound kept as it was made: 16-bit samples at the file's own rate and channel count (a voice
// line is mono at 44.1 kHz, an effect mono at 22.05 kHz), not expanded to the audio device's
// format, which would take two to four times the memory. mixInto() turns it into the device's
// rate and channels as it plays, a buffer at a time: linear interpolation between neighbouring
// samples, a mono sound on every device channel, a stereo one on a mono device as the mean.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace zb::sdl {

class PcmSound {
public:
    // frames x channels samples, interleaved; the sound owns them.
    PcmSound(int rate, int channels, std::int16_t* samples, std::size_t frames)
        : rate_(rate), channels_(channels), samples_(samples), frames_(frames) {}
    ~PcmSound();
    PcmSound(const PcmSound&) = delete;
    PcmSound& operator=(const PcmSound&) = delete;

    // Ogg Vorbis, Ogg Opus (.opus, at 48 kHz) or WAV; null with error set when the file cannot be read or is empty.
    static std::shared_ptr<PcmSound> decode(const std::string& file, std::string& error);
    // From samples in memory (copied).
    static std::shared_ptr<PcmSound> of(int rate, int channels, const std::int16_t* samples, std::size_t frames);

    int rate() const { return rate_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    std::size_t bytes() const { return frames_ * std::size_t(channels_) * 2; }
    double seconds() const { return double(frames_) / rate_; }

    // Where a playing sound is: a frame of the sound in 32.32 fixed point, and how far it moves
    // for each frame of the device.
    struct Cursor {
        std::uint64_t at = 0;
        std::uint64_t step = 0;
        bool loop = false;
    };
    Cursor cursorFor(int deviceRate, bool loop) const;
    // Writes `frames` device frames of deviceChannels interleaved samples into out (silence
    // after the end unless it loops) and moves the cursor on. False once the end has passed.
    bool mixInto(Cursor& c, std::int16_t* out, int frames, int deviceChannels) const;

private:
    std::int16_t sampleAt(std::size_t frame, int channel) const;
    int rate_, channels_;
    std::int16_t* samples_;
    std::size_t frames_;
};

}  // namespace zb::sdl
