// Registers the arctic pack's managers and items with the type registry.
#pragma once

namespace zb {
class TypeRegistry;
}

void registerArcticTypes(zb::TypeRegistry& registry);
