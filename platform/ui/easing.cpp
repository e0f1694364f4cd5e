/*
 * Looks up easing curves by name and evaluates them; ease() pins both ends, so a factor below 0
 * gives 0 and one above 1 gives 1.
 */
#include "platform/ui/easing.h"

#include <cmath>

namespace zb {

// An empty name means linear, while an unknown one gives nullopt so the caller can tell the two
// apart.
std::optional<Easing> easingFromName(const std::string& name) {
    if (name.empty() || name == "linear") return Easing::Linear;
    if (name == "easeIn") return Easing::EaseIn;
    if (name == "easeOut") return Easing::EaseOut;
    if (name == "easeInOut") return Easing::EaseInOut;
    if (name == "backOut") return Easing::BackOut;
    if (name == "bounceOut") return Easing::BounceOut;
    return std::nullopt;
}

namespace {

// Four parabola arcs that meet at 1. Since d squared equals n, the first reaches 1 at t = 1/d, and
// the second dips to 0.75 at 1.5/d.
float bounceOut(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float ease(Easing e, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case Easing::Linear: return t;
        case Easing::EaseIn: return t * t;
        case Easing::EaseOut: return 1 - (1 - t) * (1 - t);
        case Easing::EaseInOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        // Overshoots before settling: at t = 0.5, u is -0.5 and the result is about 1.09.
        case Easing::BackOut: {
            const float c = 1.70158f;
            float u = t - 1;
            return 1 + (c + 1) * u * u * u + c * u * u;
        }
        case Easing::BounceOut: return bounceOut(t);
    }
    return t;
}

}  // namespace zb
