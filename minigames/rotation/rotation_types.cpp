#include "minigames/rotation/rotation_types.h"

#include "platform/core/registry.h"

void registerRotationTypes(zb::TypeRegistry& registry) {
    (void)registry;
}
