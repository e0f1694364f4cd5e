/*
 * Turns a tap on a sheep into one point for the manager found at start, changing the picture and
 * showing the wool on the way.
 */
#include "minigames/blocks/sheep_tapped.h"

#include "minigames/blocks/sheep_shear_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

void SheepTapped::bind(zb::Binder<SheepTapped>& b) {
    b.field("thisTexture", &SheepTapped::thisTexture);
    b.field("managerRef", &SheepTapped::managerRef);
    b.field("id", &SheepTapped::id);
    b.field("particles", &SheepTapped::particles);
    b.op("BlockTappedButton", &SheepTapped::BlockTappedButton);
}

void SheepTapped::started() {
    thisTexture = object()->get<zb::Picture>();
    managerRef = MiniGame::manager<SheepShear_Manager>(engine());
}

void SheepTapped::BlockTappedButton() {
    SheepShear_Manager* m = managerRef.get();
    // Tested before anything changes, so after the win a tapped sheep keeps its wool.
    if (!m || m->feedback().won()) return;
    if (auto* fx = m->soundfx.get()) fx->play();
    if (auto* p = thisTexture.get()) p->setTexture(kShorn);
    if (auto* d = particles.get()) d->setActive(true);
    m->ScoredAPoint();
    // Disabling the button keeps one sheep from being counted twice.
    if (auto* button = object()->get<zb::Button>()) button->setEnabled(false);
}
