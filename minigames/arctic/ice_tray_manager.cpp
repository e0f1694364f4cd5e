/*
 * Turns a cube dropped on the slot of its colour into a picture shown in the tray. The cube looks
 * its id up in a table of manager methods, and the method found passes its picture to fill, which
 * shows it and adds to the score. The cube object is then destroyed, so it cannot be counted
 * again.
 */
#include "minigames/arctic/ice_tray_manager.h"

#include <map>

#include "platform/core/object.h"

void IceTray_Manager::bind(zb::Binder<IceTray_Manager>& b) {
    b.field("darkBlue", &IceTray_Manager::darkBlue);
    b.field("lightBlue", &IceTray_Manager::lightBlue);
    b.field("green", &IceTray_Manager::green);
    b.field("yellow", &IceTray_Manager::yellow);
    b.field("red", &IceTray_Manager::red);
    b.field("orange", &IceTray_Manager::orange);
    b.field("soundfx", &IceTray_Manager::soundfx);
    b.op("CorrectMatch", &IceTray_Manager::CorrectMatch);
    b.op("DarkBlue", &IceTray_Manager::DarkBlue);
    b.op("LightBlue", &IceTray_Manager::LightBlue);
    b.op("Green", &IceTray_Manager::Green);
    // The bound name carries the same three l's as the method; anything that calls it by name must
    // spell it this way.
    b.op("Yelllow", &IceTray_Manager::Yelllow);
    b.op("Red", &IceTray_Manager::Red);
    b.op("Orange", &IceTray_Manager::Orange);
    b.op("EndGame", &IceTray_Manager::EndGame);
}

void IceTray_Manager::fill(zb::Weak<zb::Object>& slotPicture) {
    // A missing picture is logged but the cube still counts, so the game can reach its sixth cube.
    if (auto* o = slotPicture.get()) o->setActive(true);
    else engine().log().warn("IceTray_Manager: a tray picture is missing");
    CorrectMatch();
}

void IceTray_Manager::DarkBlue() { fill(darkBlue); }
void IceTray_Manager::LightBlue() { fill(lightBlue); }
void IceTray_Manager::Green() { fill(green); }
void IceTray_Manager::Yelllow() { fill(yellow); }
void IceTray_Manager::Red() { fill(red); }
void IceTray_Manager::Orange() { fill(orange); }

void IceTray_Manager::CorrectMatch() {
    feedback().fireworks();
    ++score;
    if (auto* s = soundfx.get()) s->play();
    feedback().point(kPraiseDelay);
    // Equality, not >=, queues the win at the sixth cube and not again if the score goes higher.
    if (score == kCubes) callLater("EndGame", kWinDelay);
}

void IceTray_Manager::EndGame() { feedback().win(0, "WinDanceWren"); }

void Drag_IceCube::bind(zb::Binder<Drag_IceCube>& b) {
    b.inherit<ArcticDrag>();
    b.field("id", &Drag_IceCube::id);
    b.op("CorrectMatch", &Drag_IceCube::CorrectMatch);
}

void Drag_IceCube::release(zb::Object* under) {
    auto* slot = under ? under->get<Surface_IceSlot>() : nullptr;
    if (slot && slot->id == id) {
        CorrectMatch();
        object()->destroy();
    } else {
        returnWithMistake();
    }
    zb::Draggable::release(under);
}

void Drag_IceCube::CorrectMatch() {
    using Fill = void (IceTray_Manager::*)();
    // Maps a cube's id to the manager method for its slot: "darkBlue" leads to DarkBlue, which
    // fills the darkBlue picture. A new colour needs an entry here, a method and a picture, and
    // kCubes raised to match.
    static const std::map<std::string, Fill> kByColour = {
        {"darkBlue", &IceTray_Manager::DarkBlue}, {"lightBlue", &IceTray_Manager::LightBlue},
        {"green", &IceTray_Manager::Green},       {"yellow", &IceTray_Manager::Yelllow},
        {"red", &IceTray_Manager::Red},           {"orange", &IceTray_Manager::Orange}};
    auto it = kByColour.find(id);
    if (it == kByColour.end()) return;
    if (auto* m = MiniGame::manager<IceTray_Manager>(engine())) (m->*(it->second))();
}
