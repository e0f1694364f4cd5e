/*
 * Lights one torch on a tap, provided the manager exists and the game is not yet won; otherwise
 * the torch stays as it was.
 */
#include "minigames/blocks/torch_on.h"

#include "minigames/blocks/torch_manager.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/picture.h"

void Torch_On::bind(zb::Binder<Torch_On>& b) {
    b.field("managerRef", &Torch_On::managerRef);
    b.op("TorchPressed", &Torch_On::TorchPressed);
}

void Torch_On::started() { managerRef = MiniGame::manager<Torch_Manager>(engine()); }

void Torch_On::TorchPressed() {
    Torch_Manager* m = managerRef.get();
    if (!m || m->gameWin) return;
    // Switched off before the point is reported, so one torch counts once.
    if (auto* button = object()->get<zb::Button>()) button->setEnabled(false);
    m->CorrectMatch();
    if (auto* p = object()->get<zb::Picture>()) {
        p->setTexture(kLit);
        // The size comes from the current texture, so this has to follow setTexture.
        p->resizeToTexture();
    }
}
