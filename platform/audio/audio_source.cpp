/*
 * Turns play requests on a scene object into mixer voices and traces what became of them. The
 * source's own clip goes through play() and layered clips go through layer() as one-shots; in
 * both, the mixer decides whether the sound starts, waits or is refused. The mixer calls back into
 * traceStarted and traceCut when a waiting line begins or an instruction is cut. Destroying,
 * deactivating or disabling the source removes everything it has in the mixer, waiting lines
 * included.
 */
#include "platform/audio/audio_source.h"

#include "platform/core/engine.h"

namespace zb {

void AudioSource::bind(Binder<AudioSource>& b) {
    b.field("clip", &AudioSource::clipPath)
        .field("group", &AudioSource::group)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnStart", &AudioSource::playOnStart);
}

void AudioSource::loadClipField() {
    if (clipLoaded_) return;
    // Set even when the path is empty or yields no clip, so the lookup happens once. The setters
    // raise the same flag, which keeps a clip set by code from being replaced by the scene field
    // later.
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
    std::vector<std::pair<std::string, Value>> fields = {
        {"source", Value::fromString(object()->path())},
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
    // The group is enough to tell the reason: the mixer refuses a voice line only for a full
    // queue, and an effect only when the same clip has already started at the same time.
    trace("skip", path, oneShot, group == "voice" ? "the voice queue is full" : "already started in this frame");
}

// Called after the voice has left the mixer's list. The clip name is taken from v, since this
// source's own clip may have been changed by setClip in the meantime.
void AudioSource::traceCut(const Voice& v) {
    auto& e = engine();
    if (e.tracing())
        e.emit("stop", {{"source", Value::fromString(object()->path())},
                        {"clip", Value::fromString(v.clip ? v.clip->path : "")},
                        {"why", Value::fromString("cut short by the next line")}});
}

void AudioSource::traceStarted(const Voice& v) { trace("start", v.clip ? v.clip->path : "", v.oneShot); }

void AudioSource::play() {
    loadClipField();
    auto& e = engine();
    // This comes before the checks below, so a play() that starts nothing, for lack of a clip, a
    // source that is not running or a hold, still silences the source's own line and takes it out
    // of the queue. One-shots go on.
    e.mixer().stopSource(this, false);  // a new line on this source replaces its earlier one
    if (!clip_ || !running()) {
        trace("play", clipPath, false);
        return;
    }
    if (held_) {
        trace("skip", clipPath, false, "held");
        return;
    }
    auto started = e.mixer().start(this, clip_, false, loop, audioGroupFromName(group), volume, e.now(), instructions);
    traceAsked(started, clipPath, false);
}

void AudioSource::playOver(const ClipRef& c) { layer(c, c ? c->path : ""); }

void AudioSource::playOver(const std::string& path) { layer(engine().resources().clip(path), path); }

void AudioSource::layer(const ClipRef& c, const std::string& path) {
    auto& e = engine();
    if (!c || !running()) {
        trace("play", path, true);
        return;
    }
    // isPlaying() is also true for an own line that is still waiting, so that line is removed as
    // well. Without the stop, the one-shot would queue behind the very line it is meant to
    // replace.
    if (group == "voice" && isPlaying()) {
        // The source's own line is cut short by its next word: the game has moved on.
        if (e.tracing()) e.emit("stop", {{"source", Value::fromString(object()->path())}});
        e.mixer().stopSource(this, false);
    }
    auto started = e.mixer().start(this, c, true, false, audioGroupFromName(group), volume, e.now());
    traceAsked(started, path, true);
}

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

void AudioSource::dropWaiting(const std::string& why) {
    // The mixer hands back the voices it removed, one-shots among them, so each gets its own
    // "drop" event with the reason.
    for (const Voice& v : engine().mixer().dropWaiting(this)) trace("drop", v.clip ? v.clip->path : "", v.oneShot, why.c_str());
}

}  // namespace zb
