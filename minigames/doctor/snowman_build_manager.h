// The snowman: the child drags the seven parts of a snowman (feet, bottom, torso, face, hat and
// two hands) onto their places; every part is praised and the seventh starts the dance.
#pragma once
#include "framework/minigame.h"
#include "minigames/doctor/placing_drag.h"
#include "platform/audio/audio_source.h"

class SnowmanBuild_Manager : public MiniGame {
public:
    static void bind(zb::Binder<SnowmanBuild_Manager>& b);
    static constexpr const char* kItemRef = "snowBuildRef";
    static constexpr int kParts = 7;
    static constexpr float kWinDelay = 0.7f;

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> soundfx;  // the placing sound (scene)
    int score = 0;

    void CheckScore();
};

DOCTOR_MARKER(surface_feet);
DOCTOR_MARKER(surface_snowBottom);
DOCTOR_MARKER(surface_torso);
DOCTOR_MARKER(surface_face);
DOCTOR_MARKER(surface_hat);
DOCTOR_MARKER(surface_Lhand);
DOCTOR_MARKER(surface_Rhand);

// One class a part, each with its marker and its spot.
#define SNOWMAN_PART(Name, Marker, X, Y) \
    class Name : public PlacingDrag<SnowmanBuild_Manager, Marker> { \
    public: \
        static void bind(zb::Binder<Name>& b) { b.inherit<PlacingDrag>(); } \
        zb::Vec3 spot() const override { return {X, Y, 0}; } \
    }

SNOWMAN_PART(Drag_Feet, surface_feet, -430.65f, -479.77f);
SNOWMAN_PART(drag_bottom, surface_snowBottom, -428.f, -331.f);
SNOWMAN_PART(drag_torso, surface_torso, -435.28f, -114.f);
SNOWMAN_PART(drag_face, surface_face, -437.f, 74.f);
SNOWMAN_PART(drag_hat, surface_hat, -440.f, 253.f);
SNOWMAN_PART(drag_Lhand, surface_Lhand, -683.99f, -146.95f);
SNOWMAN_PART(drag_Rhand, surface_Rhand, -192.04f, -149.48f);
