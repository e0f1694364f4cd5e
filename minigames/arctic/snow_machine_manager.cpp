/*
 * Locks parts dropped on their own markers and starts the snow when the machine is whole.
 * SnowMachinePart::release decides whether the drop is right and reports it to CheckScore, which
 * counts the parts and schedules the win.
 */
#include "minigames/arctic/snow_machine_manager.h"

#include "platform/core/object.h"

void SnowMachine_Manager::bind(zb::Binder<SnowMachine_Manager>& b) {
    b.field("score", &SnowMachine_Manager::score);
    b.field("soundfx", &SnowMachine_Manager::soundfx);
    b.field("snow1", &SnowMachine_Manager::snow1);
    b.op("CheckScore", &SnowMachine_Manager::CheckScore);
    b.op("EndGame", &SnowMachine_Manager::EndGame);
}

void SnowMachine_Manager::CheckScore() {
    ++score;
    feedback().point();
    if (auto* s = soundfx.get()) s->play();
    feedback().right();
    // Only the sixth part goes on to the snow, the hum and the win.
    if (score != kParts) return;
    if (auto* snow = snow1.get()) snow->setActive(true);
    else engine().log().warn("SnowMachine_Manager: no snow1 to switch on");
    playOver(soundfx, "SoundFx/snowMachine");
    callLater("EndGame", kWinDelay);
}

void SnowMachine_Manager::EndGame() { feedback().win(0, "WinDanceWren"); }

void SnowMachinePart::bind(zb::Binder<SnowMachinePart>& b) {
    b.inherit<ArcticDrag>();
    b.field("snowRef", &SnowMachinePart::snowRef);
}

void SnowMachinePart::release(zb::Object* under) {
    if (under && isMyPlace(*under)) {
        if (auto* m = snowRef.get()) m->CheckScore();
        else engine().log().warn("'" + typeName() + "': no snowRef to report the part to");
        // The local position is copied as it is, so part and marker must sit under parents with
        // the same local space.
        object()->setLocalPosition(under->localPosition());
        return;  // no kit release: the part stays where it is, locked
    }
    // Reached for a wrong surface and also when there is nothing under the part.
    returnWithMistake();
    zb::Draggable::release(under);
}
