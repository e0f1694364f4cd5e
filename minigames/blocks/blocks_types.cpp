#include "minigames/blocks/blocks_types.h"

#include "platform/core/registry.h"

void registerBlocksTypes(zb::TypeRegistry& registry) {
    (void)registry;
}
