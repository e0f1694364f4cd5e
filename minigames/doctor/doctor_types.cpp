/*
 * Adds the doctor games' component classes to the type registry, each under a text name. Managers,
 * the items a child drags and the marker surfaces they are dropped on are separate types, so each
 * needs its own line. A new component for these games takes an include above and an add below.
 */
#include "minigames/doctor/doctor_types.h"

#include "minigames/doctor/snowman_build_manager.h"
#include "minigames/doctor/left_right_manager.h"
#include "minigames/doctor/medic_kit_manager.h"
#include "minigames/doctor/xray_manager.h"
#include "minigames/doctor/camp_fire_manager.h"
#include "minigames/doctor/feed_sweet_manager.h"
#include "minigames/doctor/healthy_manager.h"
#include "minigames/doctor/blender_manager.h"
#include "minigames/doctor/least_full_manager.h"
#include "minigames/doctor/most_full_manager.h"
#include "minigames/doctor/tounges_manager.h"
#include "minigames/doctor/chair_manager.h"
#include "minigames/doctor/heart_beat.h"
#include "minigames/doctor/what_time.h"
#include "minigames/doctor/dizzy_stars.h"
#include "minigames/doctor/dropper_manager.h"
#include "minigames/doctor/spot_manager.h"
#include "minigames/doctor/spray_cast_manager.h"
#include "minigames/doctor/surface_cookie.h"
#include "platform/core/registry.h"

// The name is a string written by hand beside the class, so renaming a class does not change it.
// Here the two are spelled alike, odd spellings and letter case included.
void registerDoctorTypes(zb::TypeRegistry& registry) {
    // Shared with the arctic pack, which includes the header and does not register it again.
    registry.add<Surface_Cookie>("Surface_Cookie");
    registry.add<SnowmanBuild_Manager>("SnowmanBuild_Manager");
    // Seven draggable parts are followed by seven surfaces. The names do not pair up exactly:
    // drag_bottom stands beside surface_snowBottom.
    registry.add<Drag_Feet>("Drag_Feet");
    registry.add<drag_bottom>("drag_bottom");
    registry.add<drag_torso>("drag_torso");
    registry.add<drag_face>("drag_face");
    registry.add<drag_hat>("drag_hat");
    registry.add<drag_Lhand>("drag_Lhand");
    registry.add<drag_Rhand>("drag_Rhand");
    registry.add<surface_feet>("surface_feet");
    registry.add<surface_snowBottom>("surface_snowBottom");
    registry.add<surface_torso>("surface_torso");
    registry.add<surface_face>("surface_face");
    registry.add<surface_hat>("surface_hat");
    registry.add<surface_Lhand>("surface_Lhand");
    registry.add<surface_Rhand>("surface_Rhand");
    registry.add<LeftRight_Manager>("LeftRight_Manager");
    registry.add<Drag_LeftArm>("Drag_LeftArm");
    registry.add<Drag_LeftLeg>("Drag_LeftLeg");
    registry.add<Drag_RightArm>("Drag_RightArm");
    registry.add<Drag_RightLeg>("Drag_RightLeg");
    registry.add<Surface_LeftArm>("Surface_LeftArm");
    registry.add<Surface_LeftLeg>("Surface_LeftLeg");
    registry.add<Surface_RightArm>("Surface_RightArm");
    registry.add<Surface_RightLeg>("Surface_RightLeg");
    registry.add<MedicKit_Manager>("MedicKit_Manager");
    registry.add<Drag_Ears>("Drag_Ears");
    registry.add<Drag_Needle>("Drag_Needle");
    registry.add<Drag_Reflex>("Drag_Reflex");
    registry.add<Drag_Steth>("Drag_Steth");
    registry.add<Surface_Ears>("Surface_Ears");
    registry.add<Surface_Needle>("Surface_Needle");
    registry.add<Surface_Reflex>("Surface_Reflex");
    registry.add<Surface_Steth>("Surface_Steth");
    registry.add<Xray_Manager>("Xray_Manager");
    registry.add<Drag_Cookie>("Drag_Cookie");
    registry.add<Drag_Cupcake>("Drag_Cupcake");
    registry.add<Drag_Donut>("Drag_Donut");
    registry.add<Drag_Man>("Drag_Man");
    // Four Drag types stand above but only three surfaces follow, since Surface_Cookie is already
    // added at the top.
    registry.add<Surface_Cupcake>("Surface_Cupcake");
    registry.add<Surface_Donut>("Surface_Donut");
    registry.add<Surface_Man>("Surface_Man");
    registry.add<CampFire_Manager>("CampFire_Manager");
    // A log is dropped on a Surface_Cookie, so the camp fire has no surface type of its own here.
    registry.add<DragFireLog>("DragFireLog");
    registry.add<FeedSweet_Manager>("FeedSweet_Manager");
    // Only the concrete class is added; its FeedingDrag template base gets no entry.
    registry.add<Drag_Sweets>("Drag_Sweets");
    registry.add<Surface_Sweets>("Surface_Sweets");
    registry.add<Healthy_Manager>("Healthy_Manager");
    registry.add<Drag_Healthy>("Drag_Healthy");
    registry.add<Drag_Unhealthy>("Drag_Unhealthy");
    registry.add<Surface_Pot>("Surface_Pot");
    registry.add<Blender_Manager>("Blender_Manager");
    registry.add<Blender_DragAndDrop_Item>("Blender_DragAndDrop_Item");
    // An item's release looks for this marker on the object under it; without the marker a drop is
    // not taken as one into the blender.
    registry.add<MyDragAndDropManager_surface>("MyDragAndDropManager_surface");
    registry.add<LeastFull_Manager>("LeastFull_Manager");
    registry.add<DragBeaker_Small>("DragBeaker_Small");
    // This name ends in a lower-case manager, unlike LeastFull_Manager above, and the string
    // follows the class.
    registry.add<MostFull_manager>("MostFull_manager");
    registry.add<DragBeaker_Biggest>("DragBeaker_Biggest");
    registry.add<Tounges_Manager>("Tounges_Manager");
    registry.add<Drag_Tounges>("Drag_Tounges");
    // Its kids, labels and answers are plain platform objects, so no item types follow it.
    registry.add<Chair_Manager>("Chair_Manager");
    registry.add<HeartBeat>("HeartBeat");
    registry.add<WhatTime>("WhatTime");
    registry.add<DizzyStars>("DizzyStars");
    // Has no fields, ops or behaviour, but is added under its name like the others.
    registry.add<CountStars>("CountStars");
    registry.add<Dropper_Manager>("Dropper_Manager");
    registry.add<Spot_Manager>("Spot_Manager");
    registry.add<SpotObject>("SpotObject");
    registry.add<SprayCast_Manager>("SprayCast_Manager");
}
