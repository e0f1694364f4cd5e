#include "shell/shell_types.h"

#include "platform/core/registry.h"

void registerShellTypes(zb::TypeRegistry& registry) {
    (void)registry;
}
