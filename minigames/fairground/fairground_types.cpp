#include "minigames/fairground/fairground_types.h"

#include "platform/core/registry.h"

void registerFairgroundTypes(zb::TypeRegistry& registry) {
    (void)registry;
}
