// Registers every component type of the UI kit under its scene-file name.
#pragma once

namespace zb {

class TypeRegistry;

void registerUiTypes(TypeRegistry& registry);

}  // namespace zb
