#include "minigames/doctor/doctor_types.h"

#include "minigames/doctor/surface_cookie.h"
#include "platform/core/registry.h"

void registerDoctorTypes(zb::TypeRegistry& registry) {
    // Shared with the arctic pack, which includes the header and does not register it again.
    registry.add<Surface_Cookie>("Surface_Cookie");
}
