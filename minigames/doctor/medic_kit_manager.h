// The doctor's kit: the child drags four tools (ear scope, needle, reflex hammer, stethoscope)
// onto their places; the fourth ends the game at once, without a dance.
#pragma once
#include "framework/minigame.h"
#include "minigames/doctor/placing_drag.h"
#include "platform/audio/audio_source.h"

class MedicKit_Manager : public MiniGame {
public:
    static void bind(zb::Binder<MedicKit_Manager>& b);
    static constexpr const char* kItemRef = "medicKitRef";
    static constexpr int kTools = 4;

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> soundfx;  // the placing sound (scene)
    int score = 0;

    void CheckScore();
};

// Surface_Ears is also where the healthy-food game takes the unhealthy food.
DOCTOR_MARKER(Surface_Ears);
DOCTOR_MARKER(Surface_Needle);
DOCTOR_MARKER(Surface_Reflex);
DOCTOR_MARKER(Surface_Steth);

#define MEDIC_KIT_TOOL(Name, Marker, X, Y) \
    class Name : public PlacingDrag<MedicKit_Manager, Marker> { \
    public: \
        static void bind(zb::Binder<Name>& b) { b.inherit<PlacingDrag>(); } \
        zb::Vec3 spot() const override { return {X, Y, 0}; } \
    }

MEDIC_KIT_TOOL(Drag_Ears, Surface_Ears, -107.67f, -132.8f);
MEDIC_KIT_TOOL(Drag_Needle, Surface_Needle, -155.f, -247.f);
MEDIC_KIT_TOOL(Drag_Reflex, Surface_Reflex, -235.28f, -7.54f);
MEDIC_KIT_TOOL(Drag_Steth, Surface_Steth, 200.f, -93.815f);
