// Registers the fairground pack's managers and items with the type registry.
#pragma once

namespace zb {
class TypeRegistry;
}

void registerFairgroundTypes(zb::TypeRegistry& registry);
