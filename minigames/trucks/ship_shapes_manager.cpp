#include "minigames/trucks/ship_shapes_manager.h"

void ShipShapes_Manager::bind(zb::Binder<ShipShapes_Manager>& b) { b.inherit<Custom_GenericGame>(); }
