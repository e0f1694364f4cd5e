/*
 * Adds only its targets to ColourDropGame: 8 drops normally, 5 on easy.
 */
#include "minigames/trucks/barrel_manager.h"

namespace {
constexpr ColourDropTargets kTargets{8, 5};
}

Barrel_Manager::Barrel_Manager() : ColourDropGame(kTargets) {}

void Barrel_Manager::bind(zb::Binder<Barrel_Manager>& b) { b.inherit<ColourDropGame>(); }
