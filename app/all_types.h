// Every component type of the game and the engine, registered by one explicit list.
#pragma once

namespace zb {
class TypeRegistry;
}

void registerAllTypes(zb::TypeRegistry& registry);
