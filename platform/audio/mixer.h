// The engine's model of everything that sounds: one voice per play or one-shot, timed on the
// engine clock. A backend only renders the voices it is told about.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/handle.h"

namespace zb {

class AudioSource;

enum class AudioGroup { Voice, Effects, Music };
AudioGroup audioGroupFromName(const std::string& name);

struct Voice {
    unsigned long long id = 0;
    Weak<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    double start = 0;
    bool oneShot = false;
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void start(const Voice& v) = 0;
    virtual void stop(unsigned long long voiceId) = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void setGroupVolume(AudioGroup g, float volume) = 0;
};

class Mixer {
public:
    void setOutput(AudioOutput* out) { out_ = out; }
    unsigned long long start(AudioSource* src, std::shared_ptr<const AudioClip> clip, bool oneShot, bool loop,
                             AudioGroup group, float volume, double now);
    // Stops the source's own clip; with oneShots also what is layered over it.
    void stopSource(const AudioSource* src, bool oneShots);
    bool isPlaying(const AudioSource* src, double now) const;
    void prune(double now);
    void setPaused(bool paused);
    // The level a group is set to (0 silent .. 1 full).
    void setGroupVolume(AudioGroup g, float volume);
    float groupVolume(AudioGroup g) const { return groupVolume_[static_cast<int>(g)]; }
    // While a voice of `over` sounds, `under` plays at factor times its level (1 = no dip).
    void setDuck(AudioGroup under, AudioGroup over, float factor);
    // The level a group is heard at now: its set level, dipped while the ducking group sounds.
    float heardVolume(AudioGroup g) const;
    const std::vector<Voice>& voices() const { return voices_; }

private:
    bool ended(const Voice& v, double now) const;
    AudioOutput* out_ = nullptr;
    std::vector<Voice> voices_;
    unsigned long long next_ = 1;
    void applyDuck(double now);
    float groupVolume_[3] = {1, 1, 1};
    AudioGroup duckUnder_ = AudioGroup::Music, duckOver_ = AudioGroup::Voice;
    float duckFactor_ = 1;
    bool ducked_ = false;
};

}  // namespace zb
