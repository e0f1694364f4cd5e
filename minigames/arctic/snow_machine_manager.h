// The snow machine: six parts go onto their places on the machine; a placed part locks there,
// and with the sixth the machine snows.
#pragma once
#include "framework/minigame.h"
#include "minigames/arctic/arctic_drag.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

class SnowMachine_Manager : public MiniGame {
public:
    static void bind(zb::Binder<SnowMachine_Manager>& b);

    int score = 0;
    zb::Weak<zb::AudioSource> soundfx;  // the click of a part, then the machine's hum (scene)
    zb::Weak<zb::Object> snow1;         // the falling snow, inactive until the machine is whole (scene)

    static constexpr int kParts = 6;
    static constexpr float kWinDelay = 1.2f;

    void CheckScore();
    void EndGame();
};

// The places of the parts: markers without fields, recognised by type.
#define ZB_SNOW_MARKER(Name) \
    class Name : public zb::Component { \
    public: \
        static void bind(zb::Binder<Name>&) {} \
    };
ZB_SNOW_MARKER(Surface_antena)
ZB_SNOW_MARKER(Surface_base)
ZB_SNOW_MARKER(Surface_main)
ZB_SNOW_MARKER(Surface_pipePointy)
ZB_SNOW_MARKER(Surface_popeRound)
ZB_SNOW_MARKER(Surface_speaker)
#undef ZB_SNOW_MARKER

// A part of the machine: dropped on its own marker it tells the manager and takes the marker's
// place; the kit's release step is skipped there, so the part stays locked. Anywhere else it goes
// back with the try-again feedback.
class SnowMachinePart : public ArcticDrag {
public:
    static void bind(zb::Binder<SnowMachinePart>& b);

    zb::Weak<SnowMachine_Manager> snowRef;  // the scene's manager (scene)

    void release(zb::Object* under) override;
    zb::Object* rightPlace() const override {
        return firstPlace([this](const zb::Object& o) { return isMyPlace(o); });
    }

protected:
    virtual bool isMyPlace(const zb::Object& surface) const = 0;
};

template <class Marker>
class SnowMachinePartFor : public SnowMachinePart {
protected:
    bool isMyPlace(const zb::Object& surface) const override { return surface.get<Marker>() != nullptr; }
};

#define ZB_SNOW_PART(Name, Marker) \
    class Name : public SnowMachinePartFor<Marker> { \
    public: \
        static void bind(zb::Binder<Name>& b) { b.inherit<SnowMachinePart>(); } \
    };
ZB_SNOW_PART(Drag_snow_antena, Surface_antena)
ZB_SNOW_PART(Drag_snow_base, Surface_base)
ZB_SNOW_PART(Drag_snow_main, Surface_main)
ZB_SNOW_PART(Drag_snow_pipePointy, Surface_pipePointy)
ZB_SNOW_PART(Drag_snow_pipeRound, Surface_popeRound)
ZB_SNOW_PART(Drag_snow_speaker, Surface_speaker)
#undef ZB_SNOW_PART
