// Healthy food: the child sorts five foods, healthy ones into the pot and sweets onto the
// plate beside it; the fifth ends the game at once, without a dance.
#pragma once
#include "framework/minigame.h"
#include "minigames/doctor/feeding_drag.h"
#include "minigames/doctor/medic_kit_manager.h"
#include "platform/audio/audio_source.h"

class Healthy_Manager : public MiniGame {
public:
    static void bind(zb::Binder<Healthy_Manager>& b);
    static constexpr const char* kItemRef = "healthyRef";
    static constexpr int kFoods = 5;

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> soundfx;  // the drop sound (scene)
    int score = 0;

    void CheckScore();
};

DOCTOR_MARKER(Surface_Pot);

class Drag_Healthy : public FeedingDrag<Healthy_Manager, Surface_Pot> {
public:
    static void bind(zb::Binder<Drag_Healthy>& b) { b.inherit<FeedingDrag>(); }
};

// Unhealthy food goes where Surface_Ears marks the target.
class Drag_Unhealthy : public FeedingDrag<Healthy_Manager, Surface_Ears> {
public:
    static void bind(zb::Binder<Drag_Unhealthy>& b) { b.inherit<FeedingDrag>(); }
};
