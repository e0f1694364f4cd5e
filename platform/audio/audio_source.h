// An audio source on an object: plays its own clip (replacing what it played) or clips layered
// over it as one-shots. Only its own clip counts for isPlaying. A source of the voice group
// speaks one line at a time with every other voice source, by the mixer's one voice policy (see
// Mixer): a line asked for while another sounds waits its turn, a source's own line is never
// cut by another's, a one-shot waits behind its source's own line and is said within a second
// of its move or not at all.
#pragma once
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace zb {

using ClipRef = std::shared_ptr<const AudioClip>;

class AudioSource : public Component {
public:
    static void bind(Binder<AudioSource>& b);

    // Scene fields.
    std::string clipPath;           // resource path of the source's own clip
    std::string group = "effects";  // "voice", "effects" or "music"
    float volume = 1;               // 0..1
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
    // The same, for a line the policy treats by its kind (praise, try-again, the win line):
    // false when the mixer refused it.
    bool say(const std::string& path, LineKind kind);
    bool sayOver(const std::string& path, LineKind kind);
    void stop();
    // Stops its own clip and every one-shot layered over it.
    void stopAll();
    // Its own clip sounds, or waits for its turn.
    bool isPlaying() const;
    // Its own clip waits for another voice line to end.
    bool isWaiting() const;
    // Takes what this source has waiting out of the queue (a line no longer current); what
    // sounds goes on.
    void dropWaiting(const std::string& why);
    // While held, play() starts nothing (traced as skipped); one-shots still sound. For a scene
    // whose instructions are over.
    void holdOwnLines(bool on) { held_ = on; }
    void setClip(const ClipRef& c);
    // Sets the own clip by resource path without playing it (a missing path: no clip, logged once).
    void setClip(const std::string& path);
    const ClipRef& clip() const { return clip_; }

private:
    friend class Mixer;
    void traceStarted(const Voice& v);
    // A line refused, replaced, cut or dropped, with the reason (event "voice").
    void traceVoice(const Voice& v, const char* action, const char* reason);
    void traceVoice(const std::string& clip, LineKind kind, const char* action, const char* reason);
    bool start(LineKind kind);
    bool layer(const ClipRef& c, const std::string& path, LineKind kind);
    void trace(const char* ev, const std::string& path, bool oneShot, const char* why = nullptr, bool waits = false);
    void traceAsked(Mixer::Started started, const std::string& path, bool oneShot);
    void loadClipField();
    ClipRef clip_;
    bool clipLoaded_ = false;
    bool held_ = false;
};

}  // namespace zb
