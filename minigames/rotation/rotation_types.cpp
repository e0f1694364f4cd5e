/*
 * Enters the managers and tappable parts of these minigames in the type registry, each under a
 * text name. One function does it all and keeps no state of its own; the registry passed in
 * receives everything. Each text repeats its class name exactly, so renaming a class means
 * deciding about its text as well. A new type takes two edits here, its header and its add line.
 */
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

// Letter and number books, toy words, fire engine.
#include "minigames/rotation/bookshelf_manager.h"
#include "minigames/rotation/fire_engine_manager.h"
#include "minigames/rotation/match_book_book.h"
#include "minigames/rotation/match_book_manager.h"
#include "minigames/rotation/toy_word_manager.h"

// Tap games: alphabet balloons, phone, colour board, lamps.
#include "minigames/rotation/alphabet_balloon_balloon.h"
#include "minigames/rotation/alphabet_balloon_manager.h"
#include "minigames/rotation/colour_board_manager.h"
#include "minigames/rotation/colour_board_tapped.h"
#include "minigames/rotation/lamps_lamp.h"
#include "minigames/rotation/lamps_manager.h"
#include "minigames/rotation/phone_game_button.h"
#include "minigames/rotation/phone_game_manager.h"

void registerRotationTypes(zb::TypeRegistry& registry) {
    // Drag-to-sort games.
    registry.add<AnimalBoxes_Manager>("AnimalBoxes_Manager");
    registry.add<AnimalOutline_Manager>("AnimalOutline_Manager");
    registry.add<CrayonBox_Manager>("CrayonBox_Manager");
    // Lower-case b, as in the class name, although the game itself is written "JuiceBox".
    registry.add<Juicebox_Manager>("Juicebox_Manager");
    registry.add<ShapeCards_Manager>("ShapeCards_Manager");
    registry.add<ToyBoxes_Manager>("ToyBoxes_Manager");
    registry.add<ToyChests_Manager>("ToyChests_Manager");
    // Letter and number books, toy words, fire engine.
    registry.add<MatchBook_Manager>("MatchBook_Manager");
    // The book is a component apart from its manager, carried by each book object, so it has an
    // entry of its own.
    registry.add<MatchBook_Book>("MatchBook_Book");
    registry.add<Bookshelf_Manager>("Bookshelf_Manager");
    registry.add<ToyWord_Manager>("ToyWord_Manager");
    registry.add<FireEngine_Manager>("FireEngine_Manager");
    // Tap games: alphabet balloons, phone, colour board, lamps.
    registry.add<AlphabetBalloon_Manager>("AlphabetBalloon_Manager");
    registry.add<AlphabetBalloon_Balloon>("AlphabetBalloon_Balloon");
    registry.add<PhoneGame_Manager>("PhoneGame_Manager");
    // The lower-case "button" follows the class name; the text and the class agree in case.
    registry.add<PhoneGame_button>("PhoneGame_button");
    registry.add<ColourBoard_Manager>("ColourBoard_Manager");
    registry.add<ColourBoard_Tapped>("ColourBoard_Tapped");
    registry.add<Lamps_Manager>("Lamps_Manager");
    registry.add<Lamps_lamp>("Lamps_lamp");
}
