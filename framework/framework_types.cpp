#include "framework/framework_types.h"

#include "platform/core/registry.h"

void registerFrameworkTypes(zb::TypeRegistry& registry) {
    (void)registry;
}
