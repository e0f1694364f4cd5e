// How the scene's characters (objects tagged "Player") leave when the dancing mascots arrive:
// each stays as the child left it for a second, so the finished work is seen, then fades out
// and is removed. While it leaves it can no longer be touched.
#pragma once
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace zb {
class Engine;
class Visual;
}  // namespace zb

class PlayerFarewell : public zb::Component {
public:
    static constexpr float kShown = 1.0f;  // seconds the character stays as it is
    static constexpr float kFade = 0.8f;   // seconds of its fade, after which it is removed

    // Sends every object tagged "Player" off; one that is not shown is removed at once.
    static void sendOff(zb::Engine& e);

    void created() override;
    void step(float dt) override;

private:
    float time_ = 0;
    std::vector<std::pair<zb::Weak<zb::Visual>, float>> visuals_;  // each with its alpha at the start
};
