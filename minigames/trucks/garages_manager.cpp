/*
 * Adds only its targets to ColourDropGame: 7 drops normally, 5 on easy.
 */
#include "minigames/trucks/garages_manager.h"

namespace {
constexpr ColourDropTargets kTargets{7, 5};
}

Garages_Manager::Garages_Manager() : ColourDropGame(kTargets) {}

void Garages_Manager::bind(zb::Binder<Garages_Manager>& b) { b.inherit<ColourDropGame>(); }
