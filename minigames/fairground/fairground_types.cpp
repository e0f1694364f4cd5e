/*
 * Hands the pack's concrete classes to the registry, each under a string equal to its class name.
 * The includes bring in one header per manager, and the helper components and drag items are
 * declared beside the manager they serve, so they need no include of their own. The function's own
 * header only forward-declares the registry, which is why registry.h is needed here before add can
 * be called.
 */
#include "minigames/fairground/fairground_types.h"

#include "minigames/fairground/alphabet_bears_manager.h"
#include "minigames/fairground/animal_face_count_manager.h"
#include "minigames/fairground/balloon_manager.h"
#include "minigames/fairground/cotton_candy_manager.h"
#include "minigames/fairground/fix_clock_manager.h"
#include "minigames/fairground/haunted_house_manager.h"
#include "minigames/fairground/knock_duck_manager.h"
#include "minigames/fairground/make_clown_manager.h"
#include "minigames/fairground/match_cards_manager.h"
#include "minigames/fairground/match_toys_manager.h"
#include "minigames/fairground/padlock_escape_manager.h"
#include "minigames/fairground/rollacoaster_manager.h"
#include "minigames/fairground/shape_to_board_manager.h"
#include "minigames/fairground/stuntman_manager.h"
#include "minigames/fairground/toy_grid_manager.h"
#include "minigames/fairground/what_time_manager.h"
#include "platform/core/registry.h"

// FairgroundDrag has no entry because its succeed is pure virtual, so it cannot be created by
// itself; its subclasses take over its bound id and startPos through b.inherit.
void registerFairgroundTypes(zb::TypeRegistry& registry) {
    registry.add<AnimalFaceCount_Manager>("AnimalFaceCount_Manager");
    registry.add<AnimalFaceCountSet_Controls>("AnimalFaceCountSet_Controls");
    registry.add<Drag_AnimalFaceNum>("Drag_AnimalFaceNum");
    registry.add<CottonCandy_Manager>("CottonCandy_Manager");
    // Its bind adds nothing to the base's, so the scene sets it up through id alone.
    registry.add<CottonCandy_Drag>("CottonCandy_Drag");
    registry.add<FixClock_Manager>("FixClock_Manager");
    registry.add<Stuntman_Manager>("Stuntman_Manager");
    registry.add<Drag_Stuntman>("Drag_Stuntman");
    registry.add<KnockDuck_Manager>("KnockDuck_Manager");
    // The next two are independent components of a duck: this one judges taps and Duck_Delay only
    // drives the animator.
    registry.add<KnockDuck_Tapped>("KnockDuck_Tapped");
    registry.add<Duck_Delay>("Duck_Delay");
    registry.add<MakeClown_Manager>("MakeClown_Manager");
    registry.add<MatchToys_Manager>("MatchToys_Manager");
    registry.add<Drag_MatchToys>("Drag_MatchToys");
    registry.add<PadlockEscape_Manager>("PadlockEscape_Manager");
    registry.add<Drag_Keys>("Drag_Keys");
    registry.add<Drag_Keys_New>("Drag_Keys_New");
    registry.add<ShapeToBoard_Manager>("ShapeToBoard_Manager");
    registry.add<Drag_ShapesToBoard>("Drag_ShapesToBoard");
    registry.add<WhatTime_Manager>("WhatTime_Manager");
    registry.add<Clock_buttonSelection>("Clock_buttonSelection");
    registry.add<AlphabetBears_Manager>("AlphabetBears_Manager");
    registry.add<Balloon_Manager>("Balloon_Manager");
    registry.add<MatchCards_Manager>("MatchCards_Manager");
    // The card finds its manager at the moment of a tap through MiniGame::manager, so it has no
    // bound field for it.
    registry.add<MatchCard_Properties>("MatchCard_Properties");
    registry.add<ToyGrid_Manager>("ToyGrid_Manager");
    registry.add<ToyGrid_Properties>("ToyGrid_Properties");
    registry.add<HauntedHouse_Manager>("HauntedHouse_Manager");
    registry.add<Rollacoaster_Manager>("Rollacoaster_Manager");
    registry.add<Rollacoaster_Particles>("Rollacoaster_Particles");
}
