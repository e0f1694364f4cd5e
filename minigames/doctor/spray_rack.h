// The rack of four colour sprays the spray games share: the pressed spray stands forward in its
// selected place, the others back in their rest places (local positions, z = 0).
#pragma once
#include <array>

#include "platform/core/handle.h"
#include "platform/core/object.h"

enum class Spray { Red, Green, Yellow, Blue };

struct SprayRackLayout {
    std::array<float, 4> x;  // by Spray
    float restY;
    float selectedY;
};

// The rack above the patients, and the one below the casts.
inline constexpr SprayRackLayout kPatientRack{{182.2f, 325.5f, 463.7f, 607.f}, 410.5f, 303.f};
inline constexpr SprayRackLayout kCastRack{{-179.68f, 137.05f, 285.55f, -26.45f}, -311.27f, -253.24f};

// The sprays in Spray order (red, green, yellow, blue); a missing one is skipped.
using SprayObjects = std::array<zb::Object*, 4>;

// Every spray back to its rest place.
void resetSprays(const SprayRackLayout& layout, const SprayObjects& sprays);
// resetSprays, then the pressed one forward to its selected place.
void selectSpray(const SprayRackLayout& layout, const SprayObjects& sprays, Spray pressed);
