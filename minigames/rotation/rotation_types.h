// Registers the component types of this area with the type registry.
#pragma once

namespace zb {
class TypeRegistry;
}

void registerRotationTypes(zb::TypeRegistry& registry);
