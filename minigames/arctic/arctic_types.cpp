/*
 * Enters the arctic games' managers, drag items, surfaces and helper components in the type
 * registry, each under a string equal to its class name. The function keeps nothing itself; it
 * only fills the registry it is given. A new component of this pack needs its header included
 * above and its own line below. When a class is renamed, its string does not follow by itself, so
 * anything that looks the type up by name depends on that string staying as it is.
 */
#include "minigames/arctic/arctic_types.h"

#include "minigames/arctic/drag_trials.h"
#include "minigames/arctic/fish_manager.h"
#include "minigames/arctic/fix_igloo_manager.h"
#include "minigames/arctic/ice_crystal_manager.h"
#include "minigames/arctic/ice_tray_manager.h"
#include "minigames/arctic/lollies_flavour_manager.h"
#include "minigames/arctic/make_drink_manager.h"
#include "minigames/arctic/marshmellow_manager.h"
#include "minigames/arctic/paint_igloo_manager.h"
#include "minigames/arctic/polar_bear_manager.h"
#include "minigames/arctic/skate_manager.h"
#include "minigames/arctic/snow_flake_manager.h"
#include "minigames/arctic/snow_machine_manager.h"
#include "minigames/arctic/thermometer_manager.h"
#include "platform/core/registry.h"

// Surface_Cookie, which the drink and marshmallow games drop onto, is registered by the doctor pack.
void registerArcticTypes(zb::TypeRegistry& registry) {
    registry.add<FixIgloo_Manager>("FixIgloo_Manager");
    registry.add<Drag_IglooFix>("Drag_IglooFix");
    registry.add<IceCrystal_Manager>("IceCrystal_Manager");
    registry.add<Drag_IceCrystals>("Drag_IceCrystals");
    registry.add<IceTray_Manager>("IceTray_Manager");
    registry.add<Drag_IceCube>("Drag_IceCube");
    registry.add<Surface_IceSlot>("Surface_IceSlot");
    registry.add<SnowMachine_Manager>("SnowMachine_Manager");
    // Six drag items and then six surfaces, one of each for every part of the snow machine game.
    registry.add<Drag_snow_antena>("Drag_snow_antena");
    registry.add<Drag_snow_base>("Drag_snow_base");
    registry.add<Drag_snow_main>("Drag_snow_main");
    registry.add<Drag_snow_pipePointy>("Drag_snow_pipePointy");
    registry.add<Drag_snow_pipeRound>("Drag_snow_pipeRound");
    registry.add<Drag_snow_speaker>("Drag_snow_speaker");
    registry.add<Surface_antena>("Surface_antena");
    registry.add<Surface_base>("Surface_base");
    registry.add<Surface_main>("Surface_main");
    registry.add<Surface_pipePointy>("Surface_pipePointy");
    // Spelled differently from Drag_snow_pipeRound, in the class and in the string alike; a lookup
    // by name needs this exact spelling.
    registry.add<Surface_popeRound>("Surface_popeRound");
    registry.add<Surface_speaker>("Surface_speaker");
    registry.add<MakeDrink_Manager>("MakeDrink_Manager");
    // A different type from Drag_IceCube above: the two names differ only in the case of one
    // letter.
    registry.add<Drag_iceCube>("Drag_iceCube");
    registry.add<Marshmellow_Manager>("Marshmellow_Manager");
    registry.add<Drag_Marshmellow>("Drag_Marshmellow");
    registry.add<SnowFlake_Manager>("SnowFlake_Manager");
    registry.add<DestroySnowFlake>("DestroySnowFlake");
    registry.add<ScaleWhenMoved>("ScaleWhenMoved");
    registry.add<Drag_OffSet>("Drag_OffSet");
    registry.add<Skate_Manager>("Skate_Manager");
    registry.add<PaintIgloo_Manager>("PaintIgloo_Manager");
    registry.add<LolliesFlavour_Manager>("LolliesFlavour_Manager");
    registry.add<PolarBearManager>("PolarBearManager");
    registry.add<Thermometer_Manager>("Thermometer_Manager");
    registry.add<Fish_Manager>("Fish_Manager");
}
