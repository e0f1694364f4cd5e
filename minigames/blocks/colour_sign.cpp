/*
 * Waits by polling for winningColour, so it does not matter whether the sign or the manager starts
 * first.
 */
#include "minigames/blocks/colour_sign.h"

#include "minigames/blocks/break_by_color_manager.h"
#include "platform/core/object.h"

void ColourSign::step(float) {
    auto* game = MiniGame::manager<BreakByColor_Manager>(engine());
    if (!game || game->winningColour.empty()) return;
    for (auto& child : object()->children()) child->setActive(child->name() == game->winningColour);
    setEnabled(false);
}
