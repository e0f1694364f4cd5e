/*
 * Enters the component types of the dinosaur games in the type registry, each under a name string.
 * One function does it in a single pass, keeping no state of its own. The classes need their full
 * definitions here, so a new game takes both an include above and an add line below.
 */
#include "minigames/dinosaurs/dinosaurs_types.h"

#include "platform/core/registry.h"

// Letter games: eggs, flying dinosaurs, volcano.
#include "minigames/dinosaurs/alpha_egg_manager.h"
#include "minigames/dinosaurs/alpha_egg_tapped.h"
#include "minigames/dinosaurs/flying_dino_alpha_manager.h"
#include "minigames/dinosaurs/flying_dino_alpha_tapped.h"
#include "minigames/dinosaurs/volcano_alpha_manager.h"

// Drop games: babies, clubs, water buckets, food, shapes, fossils, nest.
#include "minigames/dinosaurs/baby_manager.h"
#include "minigames/dinosaurs/club_manager.h"
#include "minigames/dinosaurs/dino_food_manager.h"
#include "minigames/dinosaurs/dino_shapes_maanger.h"
#include "minigames/dinosaurs/fossil_outline_trex.h"
#include "minigames/dinosaurs/fossil_outlines_manager.h"
#include "minigames/dinosaurs/nest_manager.h"
#include "minigames/dinosaurs/waterbucket_manager.h"

// Tap games: egg count, muddy dinosaurs, footprints.
#include "minigames/dinosaurs/clean_dino_manager.h"
#include "minigames/dinosaurs/foot_print_manager.h"
#include "minigames/dinosaurs/tap_egg_manager.h"

// The name string is passed separately from the template type, so renaming a class alone leaves
// its registered name as it was.
void registerDinosaursTypes(zb::TypeRegistry& registry) {
    // Letter games.
    registry.add<AlphaEgg_Manager>("AlphaEgg_Manager");
    registry.add<AlphaEgg_Tapped>("AlphaEgg_Tapped");
    registry.add<FlyingDinoAlpha_Manager>("FlyingDinoAlpha_Manager");
    registry.add<FlyingDinoAlpha_Tapped>("FlyingDinoAlpha_Tapped");
    registry.add<VolcanoAlpha_Manager>("VolcanoAlpha_Manager");
    // Drop games.
    registry.add<BabyManager>("BabyManager");
    registry.add<Club_Manager>("Club_Manager");
    registry.add<Club_drag>("Club_drag");
    registry.add<DinoFood_Manager>("DinoFood_Manager");
    registry.add<DinoShapes_Maanger>("DinoShapes_Maanger");
    // The two fossil games share FossilGame, which has no entry of its own: its constructor is
    // protected, and its fields and CorrectMatch reach both entries through inherit.
    registry.add<FossilOutline_Trex>("FossilOutline_Trex");
    registry.add<FossilOutlines_Manager>("FossilOutlines_Manager");
    registry.add<Nest_Manager>("Nest_Manager");
    registry.add<Waterbucket_Manager>("Waterbucket_Manager");
    // Tap games.
    registry.add<TapEgg_Manager>("TapEgg_Manager");
    // Declared in tap_egg_manager.h beside its manager, so it has no include of its own;
    // FootPrint_Tapped likewise comes with foot_print_manager.h.
    registry.add<TapEgg_EggTapped>("TapEgg_EggTapped");
    registry.add<CleanDino_Manager>("CleanDino_Manager");
    registry.add<CleanDino_Tapped>("CleanDino_Tapped");
    registry.add<FootPrint_Manager>("FootPrint_Manager");
    registry.add<FootPrint_Tapped>("FootPrint_Tapped");
}
