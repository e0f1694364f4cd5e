// The parents' difficulty choice, stored as "DifficultyLevel" by the settings scene and the
// menu's difficulty operations. Only "easy" is easy: any other value, and nothing stored, is
// normal. The settings scene shows it by this rule and the games play by it.
#pragma once

namespace zb {
class Preferences;
}

namespace difficulty {

constexpr const char* kPreference = "DifficultyLevel";
constexpr const char* kEasy = "easy";
constexpr const char* kNormal = "normal";

bool easyChosen(const zb::Preferences& prefs);

}  // namespace difficulty
