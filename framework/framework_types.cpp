/*
 * Enters the framework's component types in the registry, each under a string spelled like its
 * class.
 */
#include "framework/framework_types.h"

#include "framework/colour_mark.h"
#include "framework/custom_drag.h"
#include "framework/custom_easy_layout.h"
#include "framework/custom_generic_game.h"
#include "framework/custom_random_order.h"
#include "framework/custom_show_number_boxes.h"
#include "framework/drag_offset.h"
#include "framework/hint.h"
#include "framework/shared_feedback.h"
#include "framework/surface_generic.h"
#include "platform/core/registry.h"

// The strings are separate from the class names: renaming a class leaves its registered name as it
// was, and a new type needs its own line here.
void registerFrameworkTypes(zb::TypeRegistry& registry) {
    registry.add<Custom_Drag>("Custom_Drag");
    registry.add<Surface_Generic>("Surface_Generic");
    registry.add<Custom_GenericGame>("Custom_GenericGame");
    registry.add<Custom_RandomOrder>("Custom_RandomOrder");
    registry.add<Custom_EasyLayout>("Custom_EasyLayout");
    registry.add<Drag_Offset>("Drag_Offset");
    registry.add<Custom_ShowNumberBoxes>("Custom_ShowNumberBoxes");
    // Hint::on() also adds this type directly from code, without using the name.
    registry.add<Hint>("Hint");
    registry.add<ColourMark>("ColourMark");
    registry.add<SharedFeedback>("SharedFeedback");
}
