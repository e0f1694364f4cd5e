/*
 * Places sprays by writing absolute local positions from a layout, so repeated presses add up to
 * no drift and the previously selected spray drops back.
 */
#include "minigames/doctor/spray_rack.h"

void resetSprays(const SprayRackLayout& layout, const SprayObjects& sprays) {
    for (size_t i = 0; i < sprays.size(); ++i)
        if (zb::Object* s = sprays[i]) s->setLocalPosition({layout.x[i], layout.restY, 0});
}

void selectSpray(const SprayRackLayout& layout, const SprayObjects& sprays, Spray pressed) {
    resetSprays(layout, sprays);
    auto i = static_cast<size_t>(pressed);
    if (zb::Object* s = sprays[i]) s->setLocalPosition({layout.x[i], layout.selectedY, 0});
}
