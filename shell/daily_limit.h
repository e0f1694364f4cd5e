// The daily limit a grown-up may set on the parents' page: off unless the preference
// "dailyLimitMinutes" holds a positive number of minutes. Once that much was played on a day,
// the game in progress ends at its win or kGraceSeconds later, and the goodbye scene shows until
// a grown-up opens play again through the gate or the next day comes.
#pragma once
#include <vector>

namespace zb {
class Preferences;
}

namespace dailylimit {

constexpr const char* kPreference = "dailyLimitMinutes";
constexpr double kGraceSeconds = 120;  // the game in progress may go on this long to its win

// The minutes the page offers (besides off).
const std::vector<int>& choices();
// The stored limit in minutes, 0 when off (nothing stored, 0, a negative or another kind).
int minutes(const zb::Preferences& prefs);

}  // namespace dailylimit
