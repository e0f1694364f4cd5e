#include "platform/audio/mixer.h"

#include "platform/audio/audio_source.h"

#include <algorithm>

namespace zb {

AudioGroup audioGroupFromName(const std::string& name) {
    if (name == "voice") return AudioGroup::Voice;
    if (name == "music") return AudioGroup::Music;
    return AudioGroup::Effects;
}

unsigned long long Mixer::start(AudioSource* src, std::shared_ptr<const AudioClip> clip, bool oneShot, bool loop,
                                AudioGroup group, float volume, double now) {
    Voice v;
    v.id = next_++;
    v.source = Weak<AudioSource>(src);
    v.clip = std::move(clip);
    v.start = now;
    v.oneShot = oneShot;
    v.loop = loop && !oneShot;
    v.group = group;
    v.volume = volume;
    voices_.push_back(v);
    if (out_) out_->start(voices_.back());
    return v.id;
}

void Mixer::stopSource(const AudioSource* src, bool oneShots) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->source.rawUnchecked() == src && (oneShots || !it->oneShot)) {
            if (out_) out_->stop(it->id);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Mixer::ended(const Voice& v, double now) const {
    if (v.loop) return false;
    double len = v.clip ? v.clip->length : 0;
    return now >= v.start + len - 1e-9;
}

bool Mixer::isPlaying(const AudioSource* src, double now) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
        return v.source.rawUnchecked() == src && !v.oneShot && !ended(v, now);
    });
}

void Mixer::prune(double now) {
    std::erase_if(voices_, [&](const Voice& v) { return ended(v, now); });
    applyDuck(now);
}

void Mixer::setDuck(AudioGroup under, AudioGroup over, float factor) {
    duckUnder_ = under;
    duckOver_ = over;
    duckFactor_ = std::clamp(factor, 0.f, 1.f);
    if (out_) out_->setGroupVolume(duckUnder_, heardVolume(duckUnder_));
}

float Mixer::heardVolume(AudioGroup g) const {
    float v = groupVolume_[static_cast<int>(g)];
    return g == duckUnder_ && ducked_ ? v * duckFactor_ : v;
}

void Mixer::applyDuck(double now) {
    bool over = duckFactor_ < 1 && std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
        return v.group == duckOver_ && !ended(v, now);
    });
    if (over == ducked_) return;
    ducked_ = over;
    if (out_) out_->setGroupVolume(duckUnder_, heardVolume(duckUnder_));
}

void Mixer::setPaused(bool paused) {
    if (out_) out_->setPaused(paused);
}

void Mixer::setGroupVolume(AudioGroup g, float volume) {
    groupVolume_[static_cast<int>(g)] = std::clamp(volume, 0.f, 1.f);
    if (out_) out_->setGroupVolume(g, heardVolume(g));
}

}  // namespace zb
