/*
 * Pairs each rescue class with a text name in the registry it is handed, through one add call per
 * class. The template argument picks the C++ type and the string gives its name; here the two are
 * spelled alike, underscores included. The function keeps no state of its own and works directly
 * on the caller's registry.
 */
#include "minigames/rescue/rescue_types.h"

#include "minigames/rescue/blood_pressure_manager.h"
#include "minigames/rescue/cages_manager.h"
#include "minigames/rescue/car_fire_animation.h"
#include "minigames/rescue/car_fire_manager.h"
#include "minigames/rescue/fire_pole_manager.h"
#include "minigames/rescue/fire_truck_shape_manager.h"
#include "minigames/rescue/firemen_helmet_manager.h"
#include "minigames/rescue/fix_house2_manager.h"
#include "minigames/rescue/hospital_dino.h"
#include "minigames/rescue/mugshot_manager.h"
#include "minigames/rescue/paint_dino_manager.h"
#include "minigames/rescue/paint_dino_painter_anim.h"
#include "minigames/rescue/paint_dino_tapped.h"
#include "minigames/rescue/sick_dino_manager.h"
#include "minigames/rescue/tools_match_manager.h"
#include "minigames/rescue/toy_word_patrol_manager.h"
#include "minigames/rescue/wish_bubble.h"
#include "platform/core/registry.h"

// The string is not derived from the class, so renaming a class leaves its registered name as it
// was. A new class needs its header above as well as an add call here.
void registerRescueTypes(zb::TypeRegistry& registry) {
    registry.add<BloodPressure_Manager>("BloodPressure_Manager");
    registry.add<Cages_Manager>("Cages_Manager");
    registry.add<CarFire_Manager>("CarFire_Manager");
    registry.add<CarFire_Animation>("CarFire_Animation");
    registry.add<FireTruckShape_Manager>("FireTruckShape_Manager");
    registry.add<FiremenHelmet_Manager>("FiremenHelmet_Manager");
    registry.add<FixHouse2_Manager>("FixHouse2_Manager");
    registry.add<HospitalDino>("HospitalDino");
    registry.add<Mugshot_Manager>("Mugshot_Manager");
    registry.add<SickDino_Manager>("SickDino_Manager");
    registry.add<ToolsMatch_Manager>("ToolsMatch_Manager");
    registry.add<ToyWord_Patrol_Manager>("ToyWord_Patrol_Manager");
    registry.add<FirePole_Manager>("FirePole_Manager");
    registry.add<PaintDino_Manager>("PaintDino_Manager");
    registry.add<PaintDino_Tapped>("PaintDino_Tapped");
    registry.add<PaintDino_PainterAnim>("PaintDino_PainterAnim");
    registry.add<WishBubble>("WishBubble");
}
