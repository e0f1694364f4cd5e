// The fire engine build: door, body and ladder are dragged onto their places; each part put
// in place starts its own light blinking (0.9 s on, 0.9 s off, first after 0.1 s), and the
// third part wins. The lights blink on until the scene changes.
#pragma once
#include <string>

#include "framework/minigame.h"

class FireEngine_Manager : public MiniGame {
public:
    static void bind(zb::Binder<FireEngine_Manager>& b);

    static constexpr int kParts = 3;
    static constexpr float kFirstBlink = 0.1f;   // seconds after the drop
    static constexpr float kBlinkPeriod = 0.9f;  // seconds between switches

    // Fields, in declaration order.
    int score = 0;  // parts in place
    bool doorTruckLightOn = false;
    zb::Weak<zb::Object> doorTruckLight;
    bool bodyTruckLightOn = false;
    zb::Weak<zb::Object> bodyTruckLight;
    bool ladderTruckLightOn = false;
    zb::Weak<zb::Object> ladderTruckLight;
    zb::Weak<zb::AudioSource> soundfx;  // a part snapping in

    void started() override;

    // A part reached its place: id is "door", "body" or "ladder".
    void CorrectMatch(const std::string& id);
    // Blink steps, called by name on repeating timers.
    void AnimateDoorTruck();
    void AnimateBodyTruck();
    void AnimateLadderTruck();

private:
    static void blink(const zb::Weak<zb::Object>& light, bool& on);
};
