// Registers the rescue pack's managers and items with the type registry.
#pragma once

namespace zb {
class TypeRegistry;
}

void registerRescueTypes(zb::TypeRegistry& registry);
