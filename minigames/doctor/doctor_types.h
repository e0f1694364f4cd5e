// Registers the doctor pack's managers and items with the type registry.
#pragma once

namespace zb {
class TypeRegistry;
}

void registerDoctorTypes(zb::TypeRegistry& registry);
