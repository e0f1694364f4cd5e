// The ice tray: six coloured ice cubes go into the tray slots of their colour; a filled slot
// shows its cube, and the sixth cube wins.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "minigames/arctic/arctic_drag.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

class IceTray_Manager : public MiniGame {
public:
    static void bind(zb::Binder<IceTray_Manager>& b);

    // The cube pictures in the tray, inactive until their cube arrives (scene).
    zb::Weak<zb::Object> darkBlue, lightBlue, green, yellow, red, orange;
    int score = 0;
    zb::Weak<zb::AudioSource> soundfx;  // the cube's clink (scene)

    static constexpr int kCubes = 6;
    static constexpr float kPraiseDelay = 0.7f;
    static constexpr float kWinDelay = 0.7f;

    void CorrectMatch();
    void DarkBlue();
    void LightBlue();
    void Green();
    void Yelllow();
    void Red();
    void Orange();
    void EndGame();

private:
    void fill(zb::Weak<zb::Object>& slotPicture);
};

// A tray slot: takes the cube whose id equals its own.
class Surface_IceSlot : public zb::Component {
public:
    static void bind(zb::Binder<Surface_IceSlot>& b) { b.field("id", &Surface_IceSlot::id); }
    std::string id;  // "darkBlue", "lightBlue", "green", "yellow", "red" or "orange" (scene)
};

// One coloured cube of the tray game; gone once it is in its slot.
class Drag_IceCube : public ArcticDrag {
public:
    static void bind(zb::Binder<Drag_IceCube>& b);

    std::string id;  // the cube's colour (scene)

    // Fills the tray slot of the cube's colour; an unknown colour does nothing.
    void CorrectMatch();
    void release(zb::Object* under) override;
    zb::Object* rightPlace() const override {
        return firstPlace([this](const zb::Object& o) {
            auto* s = o.get<Surface_IceSlot>();
            return s && s->id == id;
        });
    }
};
