// Registers the blocks pack's managers and items with the type registry.
#pragma once

namespace zb {
class TypeRegistry;
}

void registerBlocksTypes(zb::TypeRegistry& registry);
