// Left and right: the child drags the left and right arms and legs onto the matching side of a
// body; the fourth limb ends the game at once, without a dance.
#pragma once
#include "framework/minigame.h"
#include "minigames/doctor/placing_drag.h"
#include "platform/audio/audio_source.h"

class LeftRight_Manager : public MiniGame {
public:
    static void bind(zb::Binder<LeftRight_Manager>& b);
    static constexpr const char* kItemRef = "leftRightRef";
    static constexpr int kLimbs = 4;

    // Fields, in declaration order.
    int score = 0;
    zb::Weak<zb::AudioSource> soundfx;  // the placing sound (scene)

    void CheckScore();
};

DOCTOR_MARKER(Surface_LeftArm);
DOCTOR_MARKER(Surface_LeftLeg);
DOCTOR_MARKER(Surface_RightArm);
DOCTOR_MARKER(Surface_RightLeg);

#define LEFT_RIGHT_LIMB(Name, Marker, X, Y) \
    class Name : public PlacingDrag<LeftRight_Manager, Marker> { \
    public: \
        static void bind(zb::Binder<Name>& b) { b.inherit<PlacingDrag>(); } \
        zb::Vec3 spot() const override { return {X, Y, 0}; } \
    }

LEFT_RIGHT_LIMB(Drag_LeftArm, Surface_LeftArm, -377.f, 109.59f);
LEFT_RIGHT_LIMB(Drag_LeftLeg, Surface_LeftLeg, -359.53f, -91.53f);
LEFT_RIGHT_LIMB(Drag_RightArm, Surface_RightArm, 471.f, 107.87f);
LEFT_RIGHT_LIMB(Drag_RightLeg, Surface_RightLeg, 459.f, -95.43f);
