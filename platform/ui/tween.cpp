/*
 * Turns frame time into a factor from 0 to 1, eases it and hands it to the subclass through
 * apply(). Each step first uses up the delay, then advances the elapsed time and derives the
 * factor from it by style.
 */
#include "platform/ui/tween.h"

#include <cmath>

#include "platform/core/engine.h"

namespace zb {

namespace {
constexpr double kTimeSlack = 1e-6;  // float steps that add up to a hair below the end still end
}

void Tween::bind(Binder<Tween>& b) {
    b.field("duration", &Tween::duration);
    b.field("delay", &Tween::delay);
    b.field("style", &Tween::style);
    b.field("easing", &Tween::easing);
    b.field("target", &Tween::target);
    b.op("playForward", &Tween::playForward);
    b.op("resetToBeginning", &Tween::resetToBeginning);
}

void Tween::created() {
    if (style == "once" || style.empty()) style_ = TweenStyle::Once;
    else if (style == "loop") style_ = TweenStyle::Loop;
    else if (style == "pingpong" || style == "pingPong") style_ = TweenStyle::PingPong;
    else engine().log().warn(typeName() + " on '" + object()->path() + "': unknown style '" + style + "', once");
    if (auto e = easingFromName(easing)) easing_ = *e;
    else engine().log().warn(typeName() + " on '" + object()->path() + "': unknown easing '" + easing + "', linear");
}

Object* Tween::targetObject() const {
    // A target that was set but has since gone yields null, so the tween does not fall back to
    // moving its own object.
    if (target.token()) return target.get();  // set: that object while it exists
    return object();
}

void Tween::playForward() { setEnabled(true); }

void Tween::resetToBeginning() {
    elapsed_ = 0;
    waited_ = 0;
    factor_ = 0;
    applyFactor();
}

void Tween::animate(float dt) {
    if (!running()) return;
    if (waited_ < delay) {
        waited_ += dt;
        if (waited_ < delay - kTimeSlack) return;
        // With a delay of 0.5, 0.48 waited and a step of 0.05, the remaining 0.03 is played in
        // this same step.
        dt = static_cast<float>(waited_ - delay);  // the part of the step after the delay
        waited_ = delay;
    }
    elapsed_ += dt;
    double len = duration > 0 ? duration : 0;
    bool finished = false;
    if (len <= 0) {
        // Without a duration there are no passes to divide by, so every style stands at its end
        // value.
        factor_ = 1;
        finished = style_ == TweenStyle::Once;
    } else {
        double passes = elapsed_ / len;
        if (style_ == TweenStyle::Once) {
            if (elapsed_ >= len - kTimeSlack) {
                factor_ = 1;
                elapsed_ = len;
                finished = true;
            } else factor_ = static_cast<float>(passes);
        } else {
            double whole = std::floor(passes + kTimeSlack);
            double part = std::max(0.0, passes - whole);
            // Odd passes run backwards: at 2.5 s with a duration of 2, passes is 1.25, so part is
            // 0.25 and the factor 0.75.
            bool back = style_ == TweenStyle::PingPong && static_cast<long long>(whole) % 2 == 1;
            factor_ = static_cast<float>(back ? 1 - part : part);
        }
    }
    applyFactor();
    // The end value is applied before disabling, so the target lands exactly on it.
    if (finished) setEnabled(false);
}

void Tween::applyFactor() {
    if (Object* o = targetObject(); o && o->alive()) apply(ease(easing_, factor_));
}

}  // namespace zb
