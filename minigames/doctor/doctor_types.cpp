#include "minigames/doctor/doctor_types.h"

#include "platform/core/registry.h"

void registerDoctorTypes(zb::TypeRegistry& registry) {
    (void)registry;
}
