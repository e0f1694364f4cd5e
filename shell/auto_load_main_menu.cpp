/*
 * Waits out kWait in a coroutine, then writes firstTimeOpening only if nothing is stored under it
 * yet and requests the main menu.
 */
#include "shell/auto_load_main_menu.h"

#include "platform/core/engine.h"

void AutoLoad_MainMenu::bind(zb::Binder<AutoLoad_MainMenu>&) {}

void AutoLoad_MainMenu::started() { startRoutine(openMainMenu()); }

zb::Routine AutoLoad_MainMenu::openMainMenu() {
    co_await zb::waitSeconds(kWait);
    auto& prefs = engine().preferences();
    if (!prefs.has("firstTimeOpening")) prefs.setInt("firstTimeOpening", 1);
    engine().requestScene("MainMenu");
}
