/*
 * Adds the shell's component types to a type registry, each under a string name. It holds no state
 * of its own; a new component of this folder needs its header included here and a line in the
 * function below.
 */
#include "shell/shell_types.h"

#include "platform/core/registry.h"
#include "shell/auto_load_main_menu.h"
#include "shell/grown_up_gate.h"
#include "shell/level_loader.h"
#include "shell/pack_picker.h"
#include "shell/parents_page.h"
#include "shell/preference_switch.h"
#include "shell/play_recorder.h"
#include "shell/my_app_singleton.h"
#include "shell/review_manager.h"
#include "shell/scene_components.h"
#include "shell/sound_settings.h"
#include "shell/settings_checbox.h"
#include "shell/testing_levels.h"
#include "shell/time_for_a_break.h"
#include "shell/language_choice.h"

// Each string repeats the class name exactly, odd spellings such as "Settings_Checbox" included.
// The compiler does not compare the string with the type, so renaming a class leaves the
// registered name as it was. PackTile and LimitChoice have no header named after them; their
// declarations come in through the other headers above.
void registerShellTypes(zb::TypeRegistry& registry) {
    registry.add<MyAppSingleton>("MyAppSingleton");
    registry.add<LevelLoader>("LevelLoader");
    registry.add<AutoLoad_MainMenu>("AutoLoad_MainMenu");
    registry.add<Testing_Levels>("Testing_Levels");
    registry.add<DestroyFireworks>("DestroyFireworks");
    registry.add<HideOnAndroid>("HideOnAndroid");
    registry.add<Speaker_UserMessage>("Speaker_UserMessage");
    registry.add<GhostGiggleAudio>("GhostGiggleAudio");
    registry.add<Settings_Checbox>("Settings_Checbox");
    registry.add<Review_Manager>("Review_Manager");
    registry.add<PackTile>("PackTile");
    registry.add<GrownUpGate>("GrownUpGate");
    registry.add<SoundSettings>("SoundSettings");
    registry.add<PackPicker>("PackPicker");
    registry.add<PreferenceSwitch>("PreferenceSwitch");
    registry.add<PlayRecorder>("PlayRecorder");
    registry.add<TimeForABreak>("TimeForABreak");
    registry.add<ParentsPage>("ParentsPage");
    registry.add<LimitChoice>("LimitChoice");
    registry.add<LanguageChoice>("LanguageChoice");
}
