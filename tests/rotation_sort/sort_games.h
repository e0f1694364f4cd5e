// The seven drag-to-sort games as the tests see them: their rules, and for each a way to win it
// by drags on the real scene, plus one drop that is wrong.
#pragma once
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "minigames/rotation/drag_sort_game.h"
#include "tests/support/trace_queries.h"
#include "tests/support/world.h"

namespace sortgames {

// Both strings go straight to the test world's drag call, so a pair is only looked up in the scene
// when the drop is played.
struct Drop {
    std::string item;     // selector of the dragged item
    std::string surface;  // selector of the surface it goes on
};

struct Game {
    std::string scene;
    // Must equal the length of win: the play-through drags every entry and expects exactly this
    // many matches, and the rules tests index win up to target - 1.
    int target;
    // True when the drop that reaches the target is praised as well; otherwise that drop brings
    // only the win.
    bool praiseFirst;
    // Seconds from the last correct match to the win dance.
    double winDelay;
    // Ends in a slash because the word is appended directly: "Lines/Colors/" + "green".
    std::string wordFolder;  // "" when nothing is spoken on pick-up
    std::vector<Drop> win;   // correct drops, in play order
    // The item also needs a surface of its own id, since a test drops it there afterwards and
    // expects a score of 1.
    Drop wrong;              // a drop on a surface of another id
    std::string wordOfWrongItem;
};

// Found by GoogleTest through the namespace of Game, so a failure names the scene.
inline void PrintTo(const Game& g, std::ostream* os) { *os << g.scene; }

inline std::vector<Drop> sameIds(const std::vector<std::string>& ids) {
    std::vector<Drop> out;
    for (auto& id : ids) out.push_back({"Custom_Drag[id=" + id + "]", "Surface_Generic[id=" + id + "]"});
    return out;
}

// For scenes where two items share a colour: an id would not tell ball_red from block_red, but the
// object's path does.
inline std::vector<Drop> byName(const std::vector<std::pair<std::string, std::string>>& toys) {
    std::vector<Drop> out;
    for (auto& [name, colour] : toys) out.push_back({"UI Root/Items/" + name, "Surface_Generic[id=" + colour + "]"});
    return out;
}

// The order matters: the shape cards test takes its game by index 4.
inline const std::vector<Game>& all() {
    static const std::vector<Game> games = {
        {"AnimalBoxes",
         7,
         false,
         0.8,
         "",
         sameIds({"cat", "dog", "cow", "pig", "chicken", "duck", "frog"}),
         {"Custom_Drag[id=cat]", "Surface_Generic[id=dog]"},
         ""},
        {"AnimalOutlines",
         5,
         false,
         0.8,
         "",
         sameIds({"rabbit", "horse", "chicken", "pig", "lion"}),
         {"Custom_Drag[id=horse]", "Surface_Generic[id=pig]"},
         ""},
        {"CrayonBox",
         6,
         true,
         0.5,
         "Lines/Colors/",
         sameIds({"red", "blue", "green", "yellow", "orange", "purple"}),
         {"Custom_Drag[id=green]", "Surface_Generic[id=red]"},
         "green"},
        {"JuiceBox",
         5,
         false,
         0.8,
         "Lines/Colors/",
         sameIds({"red", "yellow", "purple", "green", "orange"}),
         {"Custom_Drag[id=yellow]", "Surface_Generic[id=purple]"},
         "yellow"},
        {"ShapeCards",
         9,
         false,
         0.6,
         "Lines/Misc/",
         sameIds({"star", "circle", "heart", "triangle", "square", "rectangle", "hexagon", "diamond", "moon"}),
         {"Custom_Drag[id=heart]", "Surface_Generic[id=star]"},
         "heart"},
        {"ToyBoxes",
         7,
         false,
         0.8,
         "",
         sameIds({"ball", "teddy", "car", "kite", "robot", "drum", "duck"}),
         {"Custom_Drag[id=kite]", "Surface_Generic[id=car]"},
         ""},
        {"ToyChests",
         8,
         true,
         0.5,
         "Lines/Colors/",
         byName({{"ball_red", "red"},
                 {"block_blue", "blue"},
                 {"ball_yellow", "yellow"},
                 {"block_green", "green"},
                 {"block_yellow", "yellow"},
                 {"ball_green", "green"},
                 {"block_red", "red"},
                 {"ball_blue", "blue"}}),
         {"UI Root/Items/ball_red", "Surface_Generic[id=blue]"},
         "red"},
    };
    return games;
}

// Test names must be unique, so no scene may be listed twice.
inline std::string name(const testing::TestParamInfo<Game>& info) { return info.param.scene; }

// Call only after a sort scene is loaded; the component is dereferenced unchecked.
inline DragSortGame& manager(zb::test::World& w) { return *w.get("GameController").get<DragSortGame>(); }

using zb::test::callTimes;
using zb::test::oneShotsOn;
using zb::test::praises;

}  // namespace sortgames
