/*
 * Reads the stored choice afresh at each call; nothing is cached here.
 */
#include "framework/difficulty.h"

#include "platform/core/preferences.h"

bool difficulty::easyChosen(const zb::Preferences& prefs) { return prefs.getString(kPreference) == kEasy; }
