// Sounds at their own rate and channel count (see pcm_sound.h).
#include "platform/sdl/pcm_sound.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL.h>
#include <opusfile.h>
#include <vorbis/vorbisfile.h>

#include "platform/sdl/surface_disposal.h"

namespace zb::sdl {

namespace {

// Only s is lowered, so tail has to be given in lower case: "A.OGG" matches ".ogg". The cast is
// needed because tolower is undefined for negative char values.
bool endsWith(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
    return true;
}

// Copies the samples into a malloc block of exactly their size, then swaps the vector empty so its
// spare capacity goes too. Samples that do not fill a last frame are dropped: 7 stereo samples
// make 3 frames. Null means no whole frame or no memory.
std::shared_ptr<PcmSound> owning(int rate, int channels, std::vector<std::int16_t>& samples) {
    size_t frames = samples.size() / size_t(channels);
    if (frames == 0) return nullptr;
    auto* copy = static_cast<std::int16_t*>(std::malloc(frames * size_t(channels) * 2));
    if (!copy) return nullptr;
    std::memcpy(copy, samples.data(), frames * size_t(channels) * 2);
    std::vector<std::int16_t>().swap(samples);
    return std::make_shared<PcmSound>(rate, channels, copy, frames);
}

std::shared_ptr<PcmSound> decodeVorbis(const std::string& file, std::string& error) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        error = "not an Ogg Vorbis file";
        return nullptr;
    }
    vorbis_info* info = ov_info(&vf, -1);
    int rate = info ? int(info->rate) : 0, channels = info ? info->channels : 0;
    if (rate <= 0 || channels <= 0 || channels > 8) {
        ov_clear(&vf);
        error = "unusable Vorbis stream";
        return nullptr;
    }
    std::vector<std::int16_t> samples;
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    // The total only sizes the reservation; it is negative when unknown, and the loop below
    // decides how much is really read.
    if (total > 0) samples.reserve(size_t(total) * size_t(channels));
    char buffer[16384];
    int section = 0;
    for (;;) {
        // Asks for signed 16-bit samples in the machine's byte order; n counts bytes, over all
        // channels.
        long n = ov_read(&vf, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        // A hole is a gap in the data, after which decoding can go on; other negative results end
        // it.
        if (n == OV_HOLE) continue;
        if (n < 0) {
            ov_clear(&vf);
            error = "damaged Vorbis data";
            return nullptr;
        }
        if (n == 0) break;
        vorbis_info* now = ov_info(&vf, section);
        if (now && (now->channels != channels || int(now->rate) != rate)) break;  // a chained stream: the first part
        size_t count = size_t(n) / 2;
        size_t old = samples.size();
        samples.resize(old + count);
        std::memcpy(samples.data() + old, buffer, count * 2);
    }
    ov_clear(&vf);
    auto sound = owning(rate, channels, samples);
    if (!sound) error = "no samples";
    return sound;
}

// Opus always decodes at 48 kHz; the mixer steps through it at the device's rate.
std::shared_ptr<PcmSound> decodeOpus(const std::string& file, std::string& error) {
    int err = 0;
    OggOpusFile* of = op_open_file(file.c_str(), &err);
    if (!of) {
        error = "not an Ogg Opus file";
        return nullptr;
    }
    int channels = op_channel_count(of, -1);
    if (channels <= 0 || channels > 8) {
        op_free(of);
        error = "unusable Opus stream";
        return nullptr;
    }
    std::vector<std::int16_t> samples;
    ogg_int64_t total = op_pcm_total(of, -1);
    if (total > 0) samples.reserve(size_t(total) * size_t(channels));
    std::vector<opus_int16> buffer(5760 * size_t(channels));  // 120 ms at 48 kHz, Opus's longest packet
    for (;;) {
        int link = 0;
        int n = op_read(of, buffer.data(), int(buffer.size()), &link);
        if (n == OP_HOLE) continue;
        if (n < 0) {
            op_free(of);
            error = "damaged Opus data";
            return nullptr;
        }
        if (n == 0) break;
        if (op_channel_count(of, link) != channels) break;  // a chained stream: the first part
        // op_read counts samples per channel, where ov_read counts bytes, hence the
        // multiplication.
        size_t count = size_t(n) * size_t(channels);
        size_t old = samples.size();
        samples.resize(old + count);
        std::memcpy(samples.data() + old, buffer.data(), count * 2);
    }
    op_free(of);
    auto sound = owning(48000, channels, samples);
    if (!sound) error = "no samples";
    return sound;
}

std::shared_ptr<PcmSound> decodeWave(const std::string& file, std::string& error) {
    SDL_AudioSpec wavFormat;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &wavFormat, &data, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    // Only the sample format changes: 16-bit, the rate and channels kept.
    SDL_AudioCVT cvt;
    // Negative means the conversion cannot be done, 0 that the data is already in this format, 1
    // that SDL_ConvertAudio has to run.
    int built = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS,
                                  wavFormat.channels, wavFormat.freq);
    std::vector<std::int16_t> samples;
    if (built < 0 || wavFormat.channels == 0 || wavFormat.freq <= 0) {
        error = SDL_GetError();
        SDL_FreeWAV(data);
        return nullptr;
    }
    // The conversion works in place, so the buffer needs room for its largest stage: 1000 bytes of
    // 8-bit sound end as 2000.
    std::vector<Uint8> work(size_t(length) * size_t(built ? cvt.len_mult : 1));
    std::memcpy(work.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = work.data();
    cvt.len = int(length);
    if (built && SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    size_t bytes = built ? size_t(cvt.len_cvt) : length;
    samples.resize(bytes / 2);
    std::memcpy(samples.data(), work.data(), samples.size() * 2);
    auto sound = owning(wavFormat.freq, wavFormat.channels, samples);
    if (!sound) error = "no samples";
    return sound;
}

}  // namespace

PcmSound::~PcmSound() { disposeSamples(samples_); }

std::shared_ptr<PcmSound> PcmSound::decode(const std::string& file, std::string& error) {
    if (endsWith(file, ".ogg")) return decodeVorbis(file, error);
    if (endsWith(file, ".opus")) return decodeOpus(file, error);
    if (endsWith(file, ".wav")) return decodeWave(file, error);
    error = "not an OGG, Opus or WAV file";
    return nullptr;
}

std::shared_ptr<PcmSound> PcmSound::of(int rate, int channels, const std::int16_t* samples, std::size_t frames) {
    // owning() empties the vector it is given, so it gets a copy and the caller's samples stay
    // untouched.
    std::vector<std::int16_t> copy(samples, samples + frames * size_t(channels));
    return owning(rate, channels, copy);
}

PcmSound::Cursor PcmSound::cursorFor(int deviceRate, bool loop) const {
    Cursor c;
    // A sound at 22050 Hz on a 44100 Hz device steps by 2^31, half a frame. The shift is done in
    // 64 bits, as the rate would overflow 32.
    c.step = (std::uint64_t(rate_) << 32) / std::uint64_t(std::max(1, deviceRate));
    c.loop = loop;
    return c;
}

// Checks no bounds: the caller keeps frame below frames_ and channel below channels_.
std::int16_t PcmSound::sampleAt(std::size_t frame, int channel) const {
    return samples_[frame * size_t(channels_) + size_t(channel)];
}

// For each device frame the high half of c.at picks the sound's frame and the low half the place
// between it and the next. A sound ending inside this buffer still returns true, with the rest
// zeroed; the next call writes silence and returns false.
bool PcmSound::mixInto(Cursor& c, std::int16_t* out, int frames, int deviceChannels) const {
    const std::uint64_t end = std::uint64_t(frames_) << 32;
    bool sounding = c.at < end;
    for (int f = 0; f < frames; ++f) {
        if (c.at >= end) {
            if (!c.loop) {
                std::fill(out + size_t(f) * deviceChannels, out + size_t(frames) * deviceChannels, std::int16_t(0));
                return sounding;
            }
            // The remainder is kept instead of restarting at 0, so the overshoot carries into the
            // next round and the loop's length does not drift.
            c.at %= end;
        }
        size_t i = size_t(c.at >> 32);
        // The last frame blends into the first when looping and otherwise holds its own value, so
        // nothing is read past the end.
        size_t next = i + 1 < frames_ ? i + 1 : (c.loop ? 0 : i);
        std::int64_t frac = std::int64_t(c.at & 0xffffffffu);
        for (int ch = 0; ch < deviceChannels; ++ch) {
            std::int64_t a, b;
            if (channels_ == 1 || deviceChannels > 1) {
                // Device channels beyond the sound's own repeat its last one, which spreads mono
                // everywhere. Stereo on four channels alternates instead: 0, 1, 0, 1.
                int from = std::min(ch, channels_ - 1);
                if (channels_ == 2 && deviceChannels > 2 && ch >= 2) from = ch % 2;
                a = sampleAt(i, from);
                b = sampleAt(next, from);
            } else {  // several channels onto one: their mean
                a = b = 0;
                for (int k = 0; k < channels_; ++k) {
                    a += sampleAt(i, k);
                    b += sampleAt(next, k);
                }
                a /= channels_;
                b /= channels_;
            }
            // With a 100, b 200 and frac 2^31 the result is 150. The product needs about 48 bits,
            // hence the 64-bit values, and the result stays between a and b, so it fits 16 bits.
            out[size_t(f) * deviceChannels + ch] = std::int16_t(a + (((b - a) * frac) >> 32));
        }
        c.at += c.step;
    }
    return true;
}

}  // namespace zb::sdl
