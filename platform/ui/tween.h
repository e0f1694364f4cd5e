// The timing part of every tween: duration, delay, style (once, loop, ping-pong) and easing.
// The enabled flag is the running state: enabling plays on from where it stands, disabling
// stops it there (nothing is reset); a once tween disables itself at its end. Playing forward
// a once tween that already stands at its end changes nothing: reset it to the beginning first.
// Subclasses apply the eased factor to their target; steps run in the engine's tween phase.
#pragma once
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/ui/easing.h"

namespace zb {

enum class TweenStyle { Once, Loop, PingPong };

class Tween : public Component {
public:
    static void bind(Binder<Tween>& b);

    // Scene fields.
    float duration = 1;             // seconds for one pass from `from` to `to`
    float delay = 0;                // seconds to wait before the first pass
    std::string style = "once";     // "once", "loop" or "pingpong"
    std::string easing = "linear";  // see easing.h
    Weak<Object> target;            // the object animated (none = the tween's own object)

    void created() override;
    void animate(float dt) override;

    // Enables the tween; it plays on from its current point.
    void playForward();
    // Back to factor 0 with the delay again, and applies `from` now.
    void resetToBeginning();
    // The un-eased position in the current pass, 0..1.
    float factor() const { return factor_; }
    // Time played, in seconds, not counting the delay.
    double elapsed() const { return elapsed_; }

protected:
    Object* targetObject() const;
    // Applies the eased factor (0 = from, 1 = to) to the target.
    virtual void apply(float eased) = 0;

private:
    void applyFactor();
    TweenStyle style_ = TweenStyle::Once;
    Easing easing_ = Easing::Linear;
    double elapsed_ = 0;
    double waited_ = 0;
    float factor_ = 0;
};

}  // namespace zb
