/*
 * Lists the limits on offer and reads the stored one, turning a negative number into 0 (off).
 */
#include "shell/daily_limit.h"

#include "platform/core/preferences.h"

namespace dailylimit {

const std::vector<int>& choices() {
    static const std::vector<int> offered = {10, 15, 20, 30, 45, 60};
    return offered;
}

int minutes(const zb::Preferences& prefs) {
    int m = prefs.getInt(kPreference, 0);
    return m > 0 ? m : 0;
}

}  // namespace dailylimit
