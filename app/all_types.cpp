/*
 * Fills the registry it is handed by calling one registration function per module, with the audio
 * source type added directly under its string name. The list is spelled out by hand, so a module
 * with its own registration function contributes its types through this function only once its
 * call stands here.
 */
#include "app/all_types.h"

#include "framework/framework_types.h"
#include "minigames/rotation/rotation_types.h"
#include "minigames/trucks/trucks_types.h"
#include "minigames/rescue/rescue_types.h"
#include "minigames/blocks/blocks_types.h"
#include "minigames/fairground/fairground_types.h"
#include "minigames/dinosaurs/dinosaurs_types.h"
#include "minigames/doctor/doctor_types.h"
#include "minigames/arctic/arctic_types.h"
#include "online/online_types.h"
#include "platform/audio/audio_source.h"
#include "platform/core/registry.h"
#include "platform/ui/ui_types.h"
#include "shell/shell_types.h"

void registerAllTypes(zb::TypeRegistry& registry) {
    registry.add<zb::AudioSource>("AudioSource");
    zb::registerUiTypes(registry);
    registerShellTypes(registry);
    registerFrameworkTypes(registry);
    registerRotationTypes(registry);
    registerTrucksTypes(registry);
    registerRescueTypes(registry);
    registerBlocksTypes(registry);
    registerFairgroundTypes(registry);
    registerDinosaursTypes(registry);
    registerDoctorTypes(registry);
    registerArcticTypes(registry);
    registerOnlineTypes(registry);
}
