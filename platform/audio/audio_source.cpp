/*
 * Turns what is asked of a source into calls on the engine's one mixer, which holds the voices,
 * and traces what became of each request. A source's own clip goes through start(), which first
 * stops the line it replaces; layered clips go through layer(), which stops nothing. The source
 * itself keeps only its current clip, a loaded flag and a hold flag, so whether it plays or waits
 * is asked of the mixer. When it is destroyed, deactivated or disabled, its voices are stopped,
 * one-shots included.
 */
#include "platform/audio/audio_source.h"

#include "platform/core/engine.h"

namespace zb {

// The scene key "clip" fills only the path; loadClipField() turns it into a clip later.
void AudioSource::bind(Binder<AudioSource>& b) {
    b.field("clip", &AudioSource::clipPath)
        .field("group", &AudioSource::group)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnStart", &AudioSource::playOnStart);
}

// Looks the scene's path up once. The flag is set before the lookup, so a path that yields no clip
// is not tried again, and the methods that set clip_ set it too, so a clip given in code is not
// replaced by the scene's. start() calls this as well, so a play() that comes before created()
// still finds its clip.
void AudioSource::loadClipField() {
    if (clipLoaded_) return;
    clipLoaded_ = true;
    if (!clipPath.empty()) clip_ = engine().resources().clip(clipPath);
}

void AudioSource::created() { loadClipField(); }

void AudioSource::started() {
    if (playOnStart) play();
}

void AudioSource::destroyed() { engine().mixer().stopSource(this, true); }

void AudioSource::activeChanged(bool on) {
    if (!on) engine().mixer().stopSource(this, true);
}

void AudioSource::enabledChanged(bool on) {
    if (!on) engine().mixer().stopSource(this, true);
}

// Changes only what the next play() starts: a voice already sounding keeps its own pointer to the
// clip it began with. A null clip empties the path too.
void AudioSource::setClip(const ClipRef& c) {
    clipLoaded_ = true;
    clip_ = c;
    clipPath = c ? c->path : "";
}

void AudioSource::setClip(const std::string& path) {
    clip_ = path.empty() ? ClipRef() : engine().resources().clip(path);
    clipLoaded_ = true;
    clipPath = path;
}

void AudioSource::play(const ClipRef& c) {
    setClip(c);
    play();
}

void AudioSource::play(const std::string& path) {
    clip_ = engine().resources().clip(path);
    clipLoaded_ = true;
    clipPath = path;
    play();
}

void AudioSource::trace(const char* ev, const std::string& path, bool oneShot, const char* why, bool waits) {
    auto& e = engine();
    if (!e.tracing()) return;
    std::vector<std::pair<std::string, Value>> fields = {{"source", Value::fromString(object()->path())},
                                                         {"clip", path.empty() ? Value{} : Value::fromString(path)},
                                                         {"oneshot", Value::fromBool(oneShot)},
                                                         {"group", Value::fromString(group)}};
    if (waits) fields.emplace_back("waits", Value::fromBool(true));
    if (why) fields.emplace_back("why", Value::fromString(why));
    e.emit(ev, std::move(fields));
}

// How a start is traced: "play" when it was asked for (with "waits" when it queues behind
// another voice line; its "start" follows when it begins), "skip" when it was refused.
void AudioSource::traceAsked(Mixer::Started s, const std::string& path, bool oneShot) {
    switch (s) {
        case Mixer::Started::Now: trace("play", path, oneShot); return;
        case Mixer::Started::Waits: trace("play", path, oneShot, nullptr, true); return;
        case Mixer::Started::Refused: break;
    }
    // The mixer gives no reason with a refusal, so it is told from the group: a voice line is
    // refused for a full queue, an effect because the same clip began at the same clock time.
    trace("skip", path, oneShot, group == "voice" ? "the voice queue is full" : "already started in this frame");
}

void AudioSource::traceVoice(const Voice& v, const char* action, const char* reason) {
    traceVoice(v.clip ? v.clip->path : "", v.kind, action, reason);
}

void AudioSource::traceVoice(const std::string& clip, LineKind kind, const char* action, const char* reason) {
    auto& e = engine();
    if (e.tracing())
        e.emit("voice", {{"source", Value::fromString(object()->path())},
                         {"clip", Value::fromString(clip)},
                         {"kind", Value::fromString(lineKindName(kind))},
                         {"action", Value::fromString(action)},
                         {"reason", Value::fromString(reason)}});
}

void AudioSource::traceStarted(const Voice& v) { trace("start", v.clip ? v.clip->path : "", v.oneShot); }

void AudioSource::play() { start(LineKind::Line); }

// The clip becomes the source's own before the start is tried, so it stays so after a refusal and
// a later play() starts it.
bool AudioSource::say(const std::string& path, LineKind kind) {
    clip_ = engine().resources().clip(path);
    clipLoaded_ = true;
    clipPath = path;
    return start(kind);
}

// True when the line sounds or is queued, false when it is refused, held or has nothing to play.
// The busy check must come before stopSource(), which would remove the very line it looks for.
bool AudioSource::start(LineKind kind) {
    loadClipField();
    auto& e = engine();
    auto& m = e.mixer();
    bool voice = group == "voice";
    // A try-again while this source's own line sounds or waits is refused before anything stops.
    if (voice && clip_ && running() && !held_ && m.busyFor(this, kind, e.now())) {
        traceVoice(clipPath, kind, "refused", "its voice is busy: the wrong answer is not counted");
        return false;
    }
    // A new line on this source replaces its earlier one.
    for (const Voice& gone : m.stopSource(this, false, e.now()))
        if (voice) traceVoice(gone, "replaced", "its source's next line");
    // The earlier line is already stopped here, so asking with no clip, on a source that is not
    // running, or while held still silences it.
    if (!clip_ || !running()) {
        trace("play", clipPath, false);
        return false;
    }
    if (held_) {
        trace("skip", clipPath, false, "held");
        return false;
    }
    auto started = m.start(this, clip_, false, loop, audioGroupFromName(group), volume, e.now(), kind);
    traceAsked(started, clipPath, false);
    return started != Mixer::Started::Refused;
}

void AudioSource::playOver(const ClipRef& c) { layer(c, c ? c->path : "", LineKind::Word); }

void AudioSource::playOver(const std::string& path) { layer(engine().resources().clip(path), path, LineKind::Word); }

bool AudioSource::sayOver(const std::string& path, LineKind kind) {
    return layer(engine().resources().clip(path), path, kind);
}

// Does not look at held_, so one-shots sound in a held scene, and passes loop as false whatever
// the scene field says. The path comes separately so that a clip that was not found can still be
// traced by name.
bool AudioSource::layer(const ClipRef& c, const std::string& path, LineKind kind) {
    auto& e = engine();
    if (!c || !running()) {
        trace("play", path, true);
        return false;
    }
    // A one-shot waits behind its source's own line (an instruction, the number to reach): the
    // mixer queues it and says it within a second or not at all.
    auto started = e.mixer().start(this, c, true, false, audioGroupFromName(group), volume, e.now(), kind);
    traceAsked(started, path, true);
    return started != Mixer::Started::Refused;
}

// One-shots go on. The event is emitted even when there was nothing to stop.
void AudioSource::stop() {
    auto& e = engine();
    if (e.tracing()) e.emit("stop", {{"source", Value::fromString(object()->path())}});
    e.mixer().stopSource(this, false);
}

void AudioSource::stopAll() {
    auto& e = engine();
    if (e.tracing()) e.emit("stop", {{"source", Value::fromString(object()->path())}, {"oneshots", Value::fromBool(true)}});
    e.mixer().stopSource(this, true);
}

bool AudioSource::isPlaying() const { return object()->engine().mixer().isPlaying(this, object()->engine().now()); }

bool AudioSource::isWaiting() const { return object()->engine().mixer().isWaiting(this); }

// Unlike stop(), this takes waiting one-shots as well as the own line, each traced with the reason
// given.
void AudioSource::dropWaiting(const std::string& why) {
    for (const Voice& v : engine().mixer().dropWaiting(this))
        trace("drop", v.clip ? v.clip->path : "", v.oneShot, why.c_str());
}

}  // namespace zb
