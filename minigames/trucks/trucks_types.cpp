#include "minigames/trucks/trucks_types.h"

#include "platform/core/registry.h"

void registerTrucksTypes(zb::TypeRegistry& registry) {
    (void)registry;
}
