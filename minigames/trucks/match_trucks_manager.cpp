/*
 * Adds only its targets to ColourDropGame: 6 loaded crates normally, 5 on easy.
 */
#include "minigames/trucks/match_trucks_manager.h"

namespace {
constexpr ColourDropTargets kTargets{6, 5};
}

MatchTrucks_Manager::MatchTrucks_Manager() : ColourDropGame(kTargets) {}

void MatchTrucks_Manager::bind(zb::Binder<MatchTrucks_Manager>& b) { b.inherit<ColourDropGame>(); }
