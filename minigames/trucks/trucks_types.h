// Registers the trucks pack's managers and items with the type registry.
#pragma once

namespace zb {
class TypeRegistry;
}

void registerTrucksTypes(zb::TypeRegistry& registry);
