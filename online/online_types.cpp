#include "online/online_types.h"

#include "platform/core/registry.h"

void registerOnlineTypes(zb::TypeRegistry& registry) {
    (void)registry;
}
