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

void AudioSource::play() {
    loadClipField();
    auto& e = engine();
    e.mixer().stopSource(this, false);
    if (e.tracing())
        e.emit("play", {{"source", Value::fromString(object()->path())},
                        {"clip", clipPath.empty() ? Value{} : Value::fromString(clipPath)},
                        {"oneshot", Value::fromBool(false)}});
    if (!clip_ || !running()) return;
    e.mixer().start(this, clip_, false, loop, audioGroupFromName(group), volume, e.now());
}

void AudioSource::playOver(const ClipRef& c) { layer(c, c ? c->path : ""); }

void AudioSource::playOver(const std::string& path) { layer(engine().resources().clip(path), path); }

void AudioSource::layer(const ClipRef& c, const std::string& path) {
    auto& e = engine();
    if (e.tracing())
        e.emit("play", {{"source", Value::fromString(object()->path())},
                        {"clip", path.empty() ? Value{} : Value::fromString(path)},
                        {"oneshot", Value::fromBool(true)}});
    if (!c || !running()) return;
    e.mixer().start(this, c, true, false, audioGroupFromName(group), volume, e.now());
}

void AudioSource::stop() {
    auto& e = engine();
    if (e.tracing()) e.emit("stop", {{"source", Value::fromString(object()->path())}});
    e.mixer().stopSource(this, false);
}

bool AudioSource::isPlaying() const { return object()->engine().mixer().isPlaying(this, object()->engine().now()); }

}  // namespace zb
