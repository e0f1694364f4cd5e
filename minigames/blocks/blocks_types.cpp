/*
 * Adds the managers and scene items of the blocks pack to the registry, each under a string equal
 * to its class name. The shared bases DropCountGame and BreakableBlock are not added here; the
 * concrete types bring in their members through their own bind functions. Some entries depend on
 * each other: an item finds its manager by type, or a manager reads a component off an item.
 */
#include "minigames/blocks/blocks_types.h"

#include "minigames/blocks/add_armour_manager.h"
#include "minigames/blocks/block_tap_color.h"
#include "minigames/blocks/block_tapped.h"
#include "minigames/blocks/break_block_manager.h"
#include "minigames/blocks/break_by_color_manager.h"
#include "minigames/blocks/colour_sign.h"
#include "minigames/blocks/copy_grid_manager.h"
#include "minigames/blocks/cube_furnace_manager.h"
#include "minigames/blocks/cubes_to_chests.h"
#include "minigames/blocks/feed_bodo_manager.h"
#include "minigames/blocks/feed_chickens_manager.h"
#include "minigames/blocks/feed_dog_manager.h"
#include "minigames/blocks/fix_animals.h"
#include "minigames/blocks/fix_house_manager.h"
#include "minigames/blocks/match_block_block.h"
#include "minigames/blocks/match_blocks_manager.h"
#include "minigames/blocks/screen_space_test.h"
#include "minigames/blocks/shape_board_manager.h"
#include "minigames/blocks/sheep_shear_manager.h"
#include "minigames/blocks/sheep_tapped.h"
#include "minigames/blocks/slot_id.h"
#include "minigames/blocks/torch_manager.h"
#include "minigames/blocks/torch_on.h"
#include "platform/core/registry.h"

// A new manager or item needs its include above and its own add call here.
void registerBlocksTypes(zb::TypeRegistry& registry) {
    // Drop games.
    registry.add<AddArmour_Manager>("AddArmour_Manager");
    registry.add<CopyGrid_Manager>("CopyGrid_Manager");
    // CopyGrid_Manager writes the slot number into this component and reads it back to free the
    // slot.
    registry.add<SlotID>("SlotID");
    registry.add<CubeFurnace_Manager>("CubeFurnace_Manager");
    registry.add<CubesToChests>("CubesToChests");
    // Not a DropCountGame: it draws its own target and keeps its own score.
    registry.add<FeedBodo_Manager>("FeedBodo_Manager");
    registry.add<FeedChickens_Manager>("FeedChickens_Manager");
    registry.add<FeedDog_Manager>("FeedDog_Manager");
    registry.add<FixAnimals>("FixAnimals");
    registry.add<FixHouse_Manager>("FixHouse_Manager");
    registry.add<ShapeBoard_Manager>("ShapeBoard_Manager");
    registry.add<ScreenSpaceTest>("ScreenSpaceTest");
    // Tap games.
    registry.add<BreakBlock_Manager>("BreakBlock_Manager");
    registry.add<BlockTapped>("BlockTapped");
    registry.add<BreakByColor_Manager>("BreakByColor_Manager");
    // Takes its colour from BreakByColor_Manager; without that manager it keeps polling and
    // changes nothing.
    registry.add<ColourSign>("ColourSign");
    registry.add<BlockTapColor>("BlockTapColor");
    registry.add<MatchBlocks_Manager>("MatchBlocks_Manager");
    registry.add<MatchBlock_Block>("MatchBlock_Block");
    registry.add<SheepShear_Manager>("SheepShear_Manager");
    registry.add<SheepTapped>("SheepTapped");
    registry.add<Torch_Manager>("Torch_Manager");
    registry.add<Torch_On>("Torch_On");
}
