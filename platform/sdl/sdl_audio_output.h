// The engine's voices played through SDL_mixer: each voice on a mixer channel, its clip decoded
// once (OGG or WAV) and kept in AudioClip::backendData, loudness = group volume x voice volume.
// A clip met beforehand (prefetch: a scene naming it) is decoded on a worker thread; a voice
// whose clip is still being decoded starts at the first poll() after it is done.
// Voices of the music group are streamed from their file instead (one at a time), so a long
// track costs neither start-up time nor memory.
// When no audio device opens the failure is logged once and every call does nothing.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/core/log.h"

struct Mix_Chunk;
namespace zb::sdl { class SoundDecoder; }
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

private:
    struct Channel {
        unsigned long long voice = 0;  // 0: free
        AudioGroup group = AudioGroup::Effects;
        float volume = 1;
    };
    // The clip's chunk; null with pending set while its decode goes on.
    Mix_Chunk* chunkOf(const AudioClip& clip, bool& pending);
    void play(const Voice& v, Mix_Chunk* chunk);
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
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // chunks decoded for this device
    int busyReports_ = 0;
    std::unique_ptr<SoundDecoder> decoder_;  // while the device is open
    std::vector<Voice> waiting_;             // started while their clip decoded
    _Mix_Music* music_ = nullptr;         // the streamed music track, if one plays
    unsigned long long musicVoice_ = 0;
    float musicVolume_ = 1;
};

}  // namespace zb::sdl
