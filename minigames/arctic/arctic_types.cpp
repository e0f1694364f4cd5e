#include "minigames/arctic/arctic_types.h"

#include "platform/core/registry.h"

void registerArcticTypes(zb::TypeRegistry& registry) {
    (void)registry;
}
