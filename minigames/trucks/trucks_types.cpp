/*
 * Makes the pack's managers and tappable items known to the type registry, each under a string
 * equal to its class name. A new type needs both its include here and an add call in the function
 * below.
 */
#include "minigames/trucks/trucks_types.h"

#include "platform/core/registry.h"

// Drop games.
#include "minigames/trucks/alpha_trucks_manager.h"
#include "minigames/trucks/barrel_manager.h"
#include "minigames/trucks/feed_kids.h"
#include "minigames/trucks/garages_manager.h"
#include "minigames/trucks/match_trucks_manager.h"
#include "minigames/trucks/paint_trucks_manager.h"
#include "minigames/trucks/ship_shapes_manager.h"

// Tap games: flag pairs, cleaning the kids.
#include "minigames/trucks/alphabet_flags_manager.h"
#include "minigames/trucks/alphabet_flags_tapped.h"
#include "minigames/trucks/clean_kids_manager.h"
#include "minigames/trucks/clean_kids_tapped.h"

void registerTrucksTypes(zb::TypeRegistry& registry) {
    // Drop games.
    registry.add<AlphaTrucks_Manager>("AlphaTrucks_Manager");
    // This game, Garages_Manager and MatchTrucks_Manager share ColourDropGame, which has no entry
    // of its own: its constructor is protected, and their bind functions bring in its fields and
    // operations through inherit.
    registry.add<Barrel_Manager>("Barrel_Manager");
    registry.add<FeedKids>("FeedKids");
    registry.add<Garages_Manager>("Garages_Manager");
    registry.add<MatchTrucks_Manager>("MatchTrucks_Manager");
    registry.add<PaintTrucks_Manager>("PaintTrucks_Manager");
    registry.add<ShipShapes_Manager>("ShipShapes_Manager");
    // Tap games.
    registry.add<AlphabetFlags_Manager>("AlphabetFlags_Manager");
    // Flags and kids are components in their own right, so they need entries beside their
    // managers.
    registry.add<AlphabetFlags_Tapped>("AlphabetFlags_Tapped");
    registry.add<CleanKids_Manager>("CleanKids_Manager");
    registry.add<CleanKids_Tapped>("CleanKids_Tapped");
}
