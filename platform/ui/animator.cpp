/*
 * Steps a clip forward by dt, runs the operations of the events that the step crossed, then poses
 * the object from the clip's tracks. An operation therefore runs before the pose of its own step.
 * time_ and fresh_ belong to the clip named in playing_ and restart when clip holds another name.
 * An operation may destroy the animator or switch clips, so both are checked again before the step
 * goes on.
 */
#include "platform/ui/animator.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/visual.h"

namespace zb {

void Animator::bind(Binder<Animator>& b) {
    b.field("clips", &Animator::clips);
    b.field("clip", &Animator::clip);
    b.op("play", &Animator::play);
    b.op("stop", &Animator::stop);
}

// Returns a pointer into clips, so it holds only while that vector is unchanged. With duplicate
// names the first one wins.
const AnimationClip* Animator::current() const {
    for (auto& c : clips)
        if (clip.empty() || c.name == clip) return &c;
    return nullptr;
}

void Animator::play(const std::string& name) {
    clip = name;
    playing_ = name;
    time_ = 0;
    fresh_ = true;
    if (!current()) engine().log().warn("Animator on '" + object()->path() + "': no clip '" + name + "'");
    setEnabled(true);
}

void Animator::animate(float dt) {
    if (!running()) return;
    const AnimationClip* c = current();
    if (!c) return;
    // Catches a clip field assigned without play(), which would otherwise carry on at the old
    // clip's time.
    if (playing_ != clip) {
        playing_ = clip;
        time_ = 0;
        fresh_ = true;
    }
    Weak<Animator> self(this);
    double before = time_;
    bool includeFrom = fresh_;
    fresh_ = false;
    time_ += dt;
    double len = c->length;
    if (c->loop && len > 0) {
        // Each wrap finishes the pass's events, then starts the next pass at 0.
        while (time_ >= len - 1e-6) {
            // With length 2, time 1.9 and dt 0.3, this fires the events after 1.9 up to 2; the
            // clock then wraps to 0.2 and the events from 0 to 0.2 follow.
            fireEvents(*c, before, len, includeFrom);
            if (!self || current() != c) return;
            time_ = std::max(0.0, time_ - len);
            before = 0;
            includeFrom = true;
        }
        fireEvents(*c, before, time_, includeFrom);
        if (!self || current() != c) return;
        applyPose(*c, static_cast<float>(time_));
        return;
    }
    bool ended = time_ >= len - 1e-6;
    if (ended) time_ = len;
    fireEvents(*c, before, time_, includeFrom);
    if (!self || current() != c) return;
    applyPose(*c, static_cast<float>(time_));
    if (ended) setEnabled(false);
}

// The range leaves out its start, so an event exactly at the last step's end is not fired again.
// includeFrom lets in events at time 0 on a clip's first step and after a wrap.
void Animator::fireEvents(const AnimationClip& c, double from, double to, bool includeFrom) {
    // Holds copies, because an operation may change clips and leave c dangling.
    std::vector<AnimEvent> due;
    for (auto& e : c.events)
        if ((e.time > from || (includeFrom && e.time >= from)) && e.time <= to + 1e-6) due.push_back(e);
    Weak<Animator> self(this);
    for (auto& e : due) {
        if (!self || !object()->alive()) return;
        std::vector<Weak<Component>> receivers;
        for (auto& comp : object()->components())
            if (comp->alive() && comp->type() && comp->type()->op(e.op)) receivers.emplace_back(comp.get());
        if (receivers.empty()) {
            engine().log().warn("Animator on '" + object()->path() + "': no component has operation '" + e.op + "'");
            continue;
        }
        for (auto& r : receivers)
            if (Component* comp = r.get()) engine().callNamed(*comp, e.op, e.arg, "animation");
    }
}

void Animator::applyPose(const AnimationClip& c, float t) {
    Object* o = object();
    for (auto& track : c.tracks) {
        Vec3 v = track.sample(t);
        switch (track.property) {
            case AnimProperty::Position: o->setLocalPosition(v); break;
            case AnimProperty::Rotation: o->setLocalRotation(v); break;
            case AnimProperty::Scale: o->setLocalScale(v); break;
            case AnimProperty::Alpha:
                for (Visual* vis : o->getAll<Visual>()) vis->setAlpha(v.x);
                break;
        }
    }
}

}  // namespace zb
