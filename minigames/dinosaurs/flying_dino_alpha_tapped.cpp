/*
 * Passes a tap to the flying-letter manager with the dinosaur's object and letter; the manager is
 * looked up at each tap, and without one nothing happens.
 */
#include "minigames/dinosaurs/flying_dino_alpha_tapped.h"

#include "minigames/dinosaurs/flying_dino_alpha_manager.h"

void FlyingDinoAlpha_Tapped::bind(zb::Binder<FlyingDinoAlpha_Tapped>& b) {
    b.field("id", &FlyingDinoAlpha_Tapped::id);
    b.op("ObjectPressed", &FlyingDinoAlpha_Tapped::ObjectPressed);
}

void FlyingDinoAlpha_Tapped::ObjectPressed() {
    if (auto* m = MiniGame::manager<FlyingDinoAlpha_Manager>(engine())) m->ObjetPressed(object(), id);
}
