/*
 * Plugs the four-piece rules into DropCountGame, which does the counting and winning.
 */
#include "minigames/blocks/add_armour_manager.h"

AddArmour_Manager::AddArmour_Manager() : DropCountGame(kRules) {}

void AddArmour_Manager::bind(zb::Binder<AddArmour_Manager>& b) {
    bindSoundfx(b);
    bindScore(b);
    bindDrops(b);
}
