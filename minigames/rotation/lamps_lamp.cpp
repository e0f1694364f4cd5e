/*
 * Turns a tap into a lit picture and one count on the lamps manager.
 */
#include "minigames/rotation/lamps_lamp.h"

#include "minigames/rotation/lamps_manager.h"
#include "platform/core/object.h"
#include "platform/ui/picture.h"

void Lamps_lamp::bind(zb::Binder<Lamps_lamp>& b) {
    b.field("id", &Lamps_lamp::id);
    b.op("LampPressed", &Lamps_lamp::LampPressed);
}

void Lamps_lamp::LampPressed() {
    managerRef = MiniGame::manager<Lamps_Manager>(engine());
    Lamps_Manager* m = managerRef.get();
    // Tested before the picture changes, so a lamp tapped after the win stays as it is.
    if (!m || m->gameOver) return;
    if (auto* p = object()->get<zb::Picture>()) p->setTexture("Games/Lamps/lamp_" + id + "_on");
    m->CorrectMatch();
}
