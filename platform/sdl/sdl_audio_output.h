// The engine's voices played through SDL_mixer: each voice on a mixer channel, its clip decoded
// once (OGG or WAV) and kept in AudioClip::backendData, loudness = group volume x voice volume.
// A clip is kept at its own rate and channel count (pcm_sound.h) and brought to the device's as
// it plays, by an effect on its channel over a short silent chunk that repeats for as long as
// the clip lasts; where the device's samples are not 16-bit it is kept in the device's format.
// A clip met beforehand (prefetch: a scene naming it) is decoded on a worker thread; a voice
// whose clip is still being decoded starts at the first poll() after it is done.
// Voices of the music group are streamed from their file instead (one at a time), so a long
// track costs neither start-up time nor memory.
// When no audio device opens the failure is logged once and every call does nothing.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/core/log.h"

struct Mix_Chunk;
namespace zb::sdl {
class SoundDecoder;
class PcmSound;
}  // namespace zb::sdl
struct _Mix_Music;

namespace zb::sdl {

class SdlAudioOutput : public AudioOutput {
public:
    explicit SdlAudioOutput(Log* log, int channels = 32);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the audio device; false (logged once) when there is none: the game runs silent.
    bool open();
    bool active() const { return open_; }
    // Stops every channel and closes the device (before SDL stops).
    void close();

    // Starts decoding the clip in the background (once the device is open).
    void prefetch(const AudioClip& clip);
    // Once a frame: starts the voices that waited for their decode.
    void poll();
    size_t waiting() const { return waiting_.size(); }

    void start(const Voice& v) override;
    void stop(unsigned long long voiceId) override;
    void setPaused(bool paused) override;
    void setGroupVolume(AudioGroup g, float volume) override;
    bool paused() const { return paused_; }
    // The channel playing the voice, or -1 (tests, diagnostics).
    int channelOf(unsigned long long voiceId) const;
    // Whether clips are kept at their own rate and channel count (a 16-bit device).
    bool ownFormat() const { return ownFormat_; }
    // Bytes of decoded sound the clip holds (0 until it is decoded).
    static size_t decodedBytes(const AudioClip& clip);

private:
    struct Channel {
        unsigned long long voice = 0;  // 0: free
        AudioGroup group = AudioGroup::Effects;
        float volume = 1;
    };
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::shared_ptr<PcmSound> pcm;
        explicit operator bool() const { return chunk || pcm; }
    };
    // The clip's sound; empty with pending set while its decode goes on (or when it failed).
    Decoded soundOf(const AudioClip& clip, bool& pending);
    void play(const Voice& v, const Decoded& sound);
    // Forgets what channels that finished by themselves played (on the main thread).
    void releaseFinished();
    void startMusic(const Voice& v);
    void stopMusic();
    void applyMusicVolume();
    void applyVolume(int channel);

    Log* log_;
    int channelCount_;
    bool open_ = false;
    bool triedOpen_ = false;
    bool paused_ = false;
    bool subsystem_ = false;
    float groupVolume_[3] = {1, 1, 1};
    std::vector<Channel> channels_;
    // Read by the mixing thread (the channel's effect) while a channel plays a clip kept at its
    // own rate; changed on the main thread only while the channel plays nothing (no effect is
    // registered then: SDL_mixer drops a channel's effects when it ends or is halted).
    struct Playing {
        std::shared_ptr<PcmSound> sound;
        std::uint64_t at = 0, step = 0;
        bool loop = false;
        int deviceChannels = 2;
    };
    static void mixPlaying(int channel, void* stream, int bytes, void* playing);
    std::unique_ptr<Playing[]> playing_;
    bool ownFormat_ = false;
    int deviceRate_ = 44100, deviceChannels_ = 2;
    std::vector<std::int16_t> silence_;  // the carrier chunk's samples
    Mix_Chunk* carrier_ = nullptr;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // chunks decoded for this device
    int busyReports_ = 0;
    std::unique_ptr<SoundDecoder> decoder_;  // while the device is open
    std::vector<Voice> waiting_;             // started while their clip decoded
    _Mix_Music* music_ = nullptr;            // the streamed music track, if one plays
    unsigned long long musicVoice_ = 0;
    float musicVolume_ = 1;
};

}  // namespace zb::sdl
