// A key-frame animator: plays one of its clips on its own object (local position, rotation,
// scale, alpha of the picture or label) and calls named operations of the object's
// components at the clips' event times. The enabled flag is the running state; a clip that
// does not loop holds its last frame and disables the animator at its end.
#pragma once
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/ui/animation_clip.h"

namespace zb {

class Animator : public Component {
public:
    static void bind(Binder<Animator>& b);

    // Scene fields.
    std::vector<AnimationClip> clips;
    std::string clip;  // name of the clip that plays (the first clip when empty)

    void animate(float dt) override;

    // Starts a clip from its beginning and enables the animator.
    void play(const std::string& name);
    void stop() { setEnabled(false); }
    // Seconds into the current clip.
    double time() const { return time_; }
    const AnimationClip* current() const;

private:
    void applyPose(const AnimationClip& c, float t);
    void fireEvents(const AnimationClip& c, double from, double to, bool includeFrom);
    std::string playing_;  // the clip time_ belongs to
    double time_ = 0;
    bool fresh_ = true;  // no step yet in this clip: events at time 0 are due
};

}  // namespace zb
