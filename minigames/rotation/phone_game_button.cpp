/*
 * Sends the key's number to CheckForMatch on the phone manager, and does nothing when no manager
 * is found.
 */
#include "minigames/rotation/phone_game_button.h"

#include "minigames/rotation/phone_game_manager.h"

void PhoneGame_button::bind(zb::Binder<PhoneGame_button>& b) {
    b.field("id", &PhoneGame_button::id);
    b.op("ButtonPressed", &PhoneGame_button::ButtonPressed);
}

void PhoneGame_button::ButtonPressed() {
    if (auto* m = MiniGame::manager<PhoneGame_Manager>(engine())) m->CheckForMatch(id);
}
