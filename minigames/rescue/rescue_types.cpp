#include "minigames/rescue/rescue_types.h"

#include "platform/core/registry.h"

void registerRescueTypes(zb::TypeRegistry& registry) {
    (void)registry;
}
