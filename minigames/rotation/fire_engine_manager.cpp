#include "minigames/rotation/fire_engine_manager.h"

#include "platform/core/object.h"

void FireEngine_Manager::bind(zb::Binder<FireEngine_Manager>& b) {
    b.field("score", &FireEngine_Manager::score);
    b.field("doorTruckLightOn", &FireEngine_Manager::doorTruckLightOn);
    b.field("doorTruckLight", &FireEngine_Manager::doorTruckLight);
    b.field("bodyTruckLightOn", &FireEngine_Manager::bodyTruckLightOn);
    b.field("bodyTruckLight", &FireEngine_Manager::bodyTruckLight);
    b.field("ladderTruckLightOn", &FireEngine_Manager::ladderTruckLightOn);
    b.field("ladderTruckLight", &FireEngine_Manager::ladderTruckLight);
    b.field("soundfx", &FireEngine_Manager::soundfx);
    b.op("CorrectMatch", &FireEngine_Manager::CorrectMatch);
    b.op("AnimateDoorTruck", &FireEngine_Manager::AnimateDoorTruck);
    b.op("AnimateBodyTruck", &FireEngine_Manager::AnimateBodyTruck);
    b.op("AnimateLadderTruck", &FireEngine_Manager::AnimateLadderTruck);
}

void FireEngine_Manager::started() {
    const std::pair<const char*, const zb::Weak<zb::Object>*> lights[] = {
        {"doorTruckLight", &doorTruckLight}, {"bodyTruckLight", &bodyTruckLight}, {"ladderTruckLight", &ladderTruckLight}};
    for (auto& [name, light] : lights)
        if (!light->get())
            engine().log().error(std::string("FireEngine_Manager: no ") + name + " set; that light stays dark");
}

void FireEngine_Manager::CorrectMatch(const std::string& id) {
    ++score;
    if (auto* s = soundfx.get()) s->play();
    feedback().fireworks();
    feedback().chime();
    if (score == kParts) feedback().win(0.8f);
    else feedback().point();
    if (id == "door") callRepeating("AnimateDoorTruck", kFirstBlink, kBlinkPeriod);
    else if (id == "body") callRepeating("AnimateBodyTruck", kFirstBlink, kBlinkPeriod);
    else if (id == "ladder") callRepeating("AnimateLadderTruck", kFirstBlink, kBlinkPeriod);
}

void FireEngine_Manager::blink(const zb::Weak<zb::Object>& light, bool& on) {
    // The flag flips even when the light is missing. Starting from false, the first step at 0.1 s
    // lights the lamp and the second at 1.0 s puts it out.
    if (zb::Object* o = light.get()) o->setActive(!on);
    on = !on;
}

void FireEngine_Manager::AnimateDoorTruck() { blink(doorTruckLight, doorTruckLightOn); }
void FireEngine_Manager::AnimateBodyTruck() { blink(bodyTruckLight, bodyTruckLightOn); }
void FireEngine_Manager::AnimateLadderTruck() { blink(ladderTruckLight, ladderTruckLightOn); }
