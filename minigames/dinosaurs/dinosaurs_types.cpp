#include "minigames/dinosaurs/dinosaurs_types.h"

#include "platform/core/registry.h"

void registerDinosaursTypes(zb::TypeRegistry& registry) {
    (void)registry;
}
