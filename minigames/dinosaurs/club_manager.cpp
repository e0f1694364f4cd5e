/*
 * Gives the shared caveman game the name parts of its club pictures.
 */
#include "minigames/dinosaurs/club_manager.h"

Club_Manager::Club_Manager() : CavemenGame("Games/Clubs/caveman_", "_holdingClub") {}

void Club_Manager::bind(zb::Binder<Club_Manager>& b) { b.inherit<CavemenGame>(); }
