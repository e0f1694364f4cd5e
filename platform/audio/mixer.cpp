/*
 * Keeps two lists, the voices that sound and the voice lines that wait, and moves voices from one
 * to the other by the clock value passed in. start() begins a voice, queues it or refuses it;
 * update() forgets ended voices, clears the way for the queue and begins what is next, so waiting
 * lines start only if it is called regularly. The output is told of starts, stops and levels but
 * never asked: when a voice ends follows from its start time and clip length alone.
 */
#include "platform/audio/mixer.h"

#include "platform/audio/audio_source.h"

#include <algorithm>

namespace zb {

// A name that is not known counts as effects.
AudioGroup audioGroupFromName(const std::string& name) {
    if (name == "voice") return AudioGroup::Voice;
    if (name == "music") return AudioGroup::Music;
    return AudioGroup::Effects;
}

const char* audioGroupName(AudioGroup g) {
    switch (g) {
        case AudioGroup::Voice: return "voice";
        case AudioGroup::Music: return "music";
        case AudioGroup::Effects: break;
    }
    return "effects";
}

const char* lineKindName(LineKind k) {
    switch (k) {
        case LineKind::Word: return "word";
        case LineKind::Praise: return "praise";
        case LineKind::TryAgain: return "try-again";
        case LineKind::Win: return "win";
        case LineKind::Line: break;
    }
    return "line";
}

Mixer::Started Mixer::start(AudioSource* src, std::shared_ptr<const AudioClip> clip, bool oneShot, bool loop,
                            AudioGroup group, float volume, double now, LineKind kind) {
    Voice v;
    // A one-shot asked for without a kind becomes a word, so it can go stale and be cut for praise
    // like other move lines.
    v.kind = oneShot && kind == LineKind::Line ? LineKind::Word : kind;
    v.source = Weak<AudioSource>(src);
    v.clip = std::move(clip);
    v.start = now;
    v.oneShot = oneShot;
    v.loop = loop && !oneShot;
    v.group = group;
    v.volume = volume;
    // Calls in one frame share the same clock value, so an exact comparison of start times finds
    // the double. Clips are compared by path, not by pointer.
    if (group == AudioGroup::Effects && v.clip && std::any_of(voices_.begin(), voices_.end(), [&](const Voice& o) {
            return o.group == AudioGroup::Effects && o.start == now && o.clip && o.clip->path == v.clip->path;
        }))
        return Started::Refused;
    // A queue that is not empty makes a new line wait even when nothing sounds; otherwise a line
    // asked for between the end of one and the next update() would jump ahead. A looping voice
    // neither waits nor holds others up.
    bool queued = group == AudioGroup::Voice && !v.loop && (!queue_.empty() || voiceLineSounding(now));
    if (queued) {
        // The win line passes this check, so the queue can grow beyond kQueueLength.
        if (queue_.size() >= kQueueLength && v.kind != LineKind::Win) return Started::Refused;
        bool moveBrought = v.kind == LineKind::Word || v.kind == LineKind::Praise || v.kind == LineKind::TryAgain;
        if (moveBrought) v.latest = now + kStaleAfter;
        v.id = next_++;
        // Praise goes before the words waiting: it answers the newest move.
        auto at = queue_.end();
        if (v.kind == LineKind::Praise)
            at = std::find_if(queue_.begin(), queue_.end(), [](const Voice& w) { return w.kind == LineKind::Word; });
        // With a line and two words waiting, praise lands second: line, praise, word, word. Praise
        // already waiting stays ahead of newer praise. While queued, `start` holds the time of
        // asking.
        queue_.insert(at, std::move(v));
        return Started::Waits;
    }
    v.id = next_++;
    begin(std::move(v));
    return Started::Now;
}

void Mixer::cutWordsForPraise(double now) {
    if (queue_.empty() || queue_.front().kind != LineKind::Praise) return;
    // Praise asked for at 5.0 may cut from 5.3 on; the small margin absorbs rounding.
    if (now < queue_.front().start + kPraiseWait - 1e-9) return;
    auto isMoveLine = [](const Voice& v) {
        return v.kind == LineKind::Word || v.kind == LineKind::Praise || v.kind == LineKind::TryAgain;
    };
    // Checked over all voices before any is cut, so either every blocking line may go or none is
    // touched.
    for (const Voice& v : voices_)
        if (blocksQueue(v, now) && !isMoveLine(v)) return;  // a line of the game's own is heard whole
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (blocksQueue(*it, now)) {
            Voice v = std::move(*it);
            it = voices_.erase(it);
            if (out_) out_->stop(v.id);
            if (auto* src = v.source.get()) src->traceVoice(v, "cut", "a right answer's praise is due");
        } else {
            ++it;
        }
    }
}

void Mixer::dropStale(double now) {
    for (auto it = queue_.begin(); it != queue_.end();) {
        // A line asked for at 12.0 has `latest` 13.0 and may still begin at 13.0 itself. If its
        // source is gone it is dropped without a trace.
        if (it->latest > 0 && now > it->latest + 1e-9) {
            Voice v = std::move(*it);
            it = queue_.erase(it);
            if (auto* src = v.source.get()) src->traceVoice(v, "dropped", "not begun within a second of its move");
        } else {
            ++it;
        }
    }
}

// The output gets a reference into voices_, which is valid only until that list next changes.
void Mixer::begin(Voice v) {
    voices_.push_back(std::move(v));
    if (out_) out_->start(voices_.back());
}

// Without a time (now below 0) only waiting lines are returned, though sounding ones are stopped
// just the same.
std::vector<Voice> Mixer::stopSource(const AudioSource* src, bool oneShots, double now) {
    auto mine = [&](const Voice& v) { return v.source.rawUnchecked() == src && (oneShots || !v.oneShot); };
    std::vector<Voice> unheard;
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (mine(*it)) {
            unheard.push_back(std::move(*it));
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (mine(*it)) {
            if (out_) out_->stop(it->id);
            if (now >= 0 && !ended(*it, now)) unheard.push_back(*it);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    return unheard;
}

std::vector<Voice> Mixer::dropWaiting(const AudioSource* src) {
    std::vector<Voice> dropped;
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->source.rawUnchecked() == src) {
            dropped.push_back(std::move(*it));
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    return dropped;
}

// A start at 2.0 with a length of 1.5 ends at 3.5. A voice with no clip, or with a length of zero
// or less, has ended as soon as it starts.
bool Mixer::ended(const Voice& v, double now) const {
    if (v.loop) return false;
    double len = v.clip ? v.clip->length : 0;
    return now >= v.start + len - 1e-9;
}

bool Mixer::blocksQueue(const Voice& v, double now) const {
    return v.group == AudioGroup::Voice && !v.loop && !ended(v, now);
}

bool Mixer::voiceLineSounding(double now) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return blocksQueue(v, now); });
}

bool Mixer::isPlaying(const AudioSource* src, double now) const {
    return isWaiting(src) || std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
               return v.source.rawUnchecked() == src && !v.oneShot && !ended(v, now);
           });
}

bool Mixer::busyFor(const AudioSource* src, LineKind kind, double now) const {
    return kind == LineKind::TryAgain && isPlaying(src, now);
}

bool Mixer::isWaiting(const AudioSource* src) const {
    return std::any_of(queue_.begin(), queue_.end(),
                       [&](const Voice& v) { return v.source.rawUnchecked() == src && !v.oneShot; });
}

// The order matters: stale lines go before one could be started, cutting comes before starting so
// that praise begins in the same update, and the ramp runs last so that it sees the voice just
// begun.
void Mixer::update(double now) {
    std::erase_if(voices_, [&](const Voice& v) { return ended(v, now); });
    dropStale(now);
    cutWordsForPraise(now);
    startNextWaiting(now);
    rampDuck(now);
}

void Mixer::startNextWaiting(double now) {
    while (!queue_.empty() && !voiceLineSounding(now)) {
        Voice v = std::move(queue_.front());
        queue_.erase(queue_.begin());
        AudioSource* src = v.source.get();
        if (!src || !src->running()) continue;  // its source went away while it waited
        // The length counts from now, not from when the line was asked for; left alone, a long
        // wait would make it end early.
        v.start = now;
        begin(v);
        src->traceStarted(v);
    }
}

void Mixer::setDuck(AudioGroup under, AudioGroup over, float factor) {
    duckUnder_ = under;
    duckOver_ = over;
    duckFactor_ = std::clamp(factor, 0.f, 1.f);
    // Lifts a level below the new factor at once but leaves a higher one for the ramp. It is
    // needed for factor 1, where rampDuck()'s step is 0 and the level could not climb back.
    duckLevel_ = std::max(duckLevel_, duckFactor_);
    if (out_) out_->setGroupVolume(duckUnder_, heardVolume(duckUnder_));
}

float Mixer::heardVolume(AudioGroup g) const {
    float v = groupVolume_[static_cast<int>(g)];
    return g == duckUnder_ ? v * duckLevel_ : v;
}

void Mixer::rampDuck(double now) {
    double dt = std::clamp(now - lastUpdate_, 0.0, 0.1);
    lastUpdate_ = now;
    bool over = duckFactor_ < 1 && std::any_of(voices_.begin(), voices_.end(),
                                               [&](const Voice& v) { return v.group == duckOver_ && !ended(v, now); });
    float target = over ? duckFactor_ : 1.f;
    if (duckLevel_ == target) return;
    // With factor 0.5 and 0.016 s between updates the step is 0.016 / 0.08 * 0.5 = 0.1, so a full
    // dip takes five updates. The min and max below land exactly on the target, which the equality
    // test above relies on.
    float step = float(dt / kDuckRamp) * (1.f - duckFactor_);
    duckLevel_ = duckLevel_ > target ? std::max(target, duckLevel_ - step) : std::min(target, duckLevel_ + step);
    if (out_) out_->setGroupVolume(duckUnder_, heardVolume(duckUnder_));
}

void Mixer::setPaused(bool paused) {
    if (out_) out_->setPaused(paused);
}

// Stores the level as set and sends the heard one: 0.8 set with the dip at 0.5 goes out as 0.4.
void Mixer::setGroupVolume(AudioGroup g, float volume) {
    groupVolume_[static_cast<int>(g)] = std::clamp(volume, 0.f, 1.f);
    if (out_) out_->setGroupVolume(g, heardVolume(g));
}

}  // namespace zb
