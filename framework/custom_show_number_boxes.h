// Number boxes: after the start button, a row of objects appears one at a time, two seconds
// apart, each with fireworks on it, the chime and its count spoken, so the child can count
// along before answering. Works with the game on "GameController" that counts along (the roller
// coaster's manager), whose win stops it.
#pragma once
#include <vector>

#include "framework/count_along.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"
#include "platform/core/routine.h"
#include "platform/ui/tweens.h"

class Custom_ShowNumberBoxes : public zb::Component {
public:
    static void bind(zb::Binder<Custom_ShowNumberBoxes>& b);

    std::vector<zb::Weak<zb::Object>> objectsToCount;  // revealed in order; inactive at start (scene)
    zb::Weak<zb::Component> rollacoasterRef;           // the game that counts along, found when the scene starts
    zb::Weak<zb::Component> particleRef;               // the fireworks markers, found when the scene starts
    zb::Weak<zb::ScaleTween> startButtonTween;         // the start button's pulse (scene)

    static constexpr float kRevealPeriod = 2.0f;

    void started() override;
    // Starts the count over from the first object; a count in progress ends where it is.
    void StartButtonPressed();
    void CallScaleTeeth();
    zb::Routine ScaleTeeth();

private:
    CountAlongGame* game() const;
    CountAlongMarkers* markers() const;
};
