// Registers the dinosaurs pack's managers and items with the type registry.
#pragma once

namespace zb {
class TypeRegistry;
}

void registerDinosaursTypes(zb::TypeRegistry& registry);
