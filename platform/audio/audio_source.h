// An audio source on an object: plays its own clip (replacing what it played) or clips layered
// over it as one-shots. Only its own clip counts for isPlaying.
#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace zb {

using ClipRef = std::shared_ptr<const AudioClip>;

class AudioSource : public Component {
public:
    static void bind(Binder<AudioSource>& b);

    // Scene fields.
    std::string clipPath;          // resource path of the source's own clip
    std::string group = "effects"; // "voice", "effects" or "music"
    float volume = 1;              // 0..1
    bool loop = false;
    bool playOnStart = false;

    void created() override;
    void started() override;
    void destroyed() override;
    void activeChanged(bool on) override;
    void enabledChanged(bool on) override;

    // Replaces the clip by this one and starts it from the beginning.
    void play(const ClipRef& c);
    void play(const std::string& path);
    // Starts the source's own clip from the beginning (restarts it when it plays).
    void play();
    // Layers a clip over whatever plays; the source's clip does not change.
    void playOver(const ClipRef& c);
    void playOver(const std::string& path);
    void stop();
    bool isPlaying() const;
    void setClip(const ClipRef& c);
    // Sets the own clip by resource path without playing it (a missing path: no clip, logged once).
    void setClip(const std::string& path);
    const ClipRef& clip() const { return clip_; }

private:
    void loadClipField();
    void layer(const ClipRef& c, const std::string& path);
    ClipRef clip_;
    bool clipLoaded_ = false;
};

}  // namespace zb
