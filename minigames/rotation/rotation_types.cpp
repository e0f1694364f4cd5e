#include "minigames/rotation/rotation_types.h"

#include "platform/core/registry.h"

// Drag-to-sort games.
#include "minigames/rotation/animal_boxes_manager.h"
#include "minigames/rotation/animal_outline_manager.h"
#include "minigames/rotation/crayon_box_manager.h"
#include "minigames/rotation/juicebox_manager.h"
#include "minigames/rotation/shape_cards_manager.h"
#include "minigames/rotation/toy_boxes_manager.h"
#include "minigames/rotation/toy_chests_manager.h"

void registerRotationTypes(zb::TypeRegistry& registry) {
    // Drag-to-sort games.
    registry.add<AnimalBoxes_Manager>("AnimalBoxes_Manager");
    registry.add<AnimalOutline_Manager>("AnimalOutline_Manager");
    registry.add<CrayonBox_Manager>("CrayonBox_Manager");
    registry.add<Juicebox_Manager>("Juicebox_Manager");
    registry.add<ShapeCards_Manager>("ShapeCards_Manager");
    registry.add<ToyBoxes_Manager>("ToyBoxes_Manager");
    registry.add<ToyChests_Manager>("ToyChests_Manager");
}
