#include "minigames/rotation/colour_board_manager.h"

#include <iterator>

namespace {

// Nine shapes match the default winningNumber of 9, so a change to one calls for a look at the
// other. Orange, red and green each belong to two shapes, so a brush can have more than one right
// answer.
const ColourBoardShape kShapes[] = {
    {"star", "orange", "Games/ColourBoard/coloured_star"},
    {"semicircle", "red", "Games/ColourBoard/coloured_semi_circle"},
    {"heart", "green", "Games/ColourBoard/coloured_heart"},
    {"triangle", "yellow", "Games/ColourBoard/coloured_triangle"},
    {"rectangle", "purple", "Games/ColourBoard/coloured_rectangle"},
    {"square", "blue", "Games/ColourBoard/coloured_square"},
    {"hexagon", "green", "Games/ColourBoard/coloured_hexagon"},
    {"diamond", "red", "Games/ColourBoard/coloured_diamond"},
    {"moon", "orange", "Games/ColourBoard/coloured_moon"},
};

}  // namespace

// Compares the text of the ids, case included. The result points into the constant table and stays
// valid for the whole run.
const ColourBoardShape* findColourBoardShape(const std::string& id) {
    for (const auto& s : kShapes)
        if (id == s.id) return &s;
    return nullptr;
}

void ColourBoard_Manager::bind(zb::Binder<ColourBoard_Manager>& b) {
    b.field("narration", &ColourBoard_Manager::narration);
    b.field("winningNumber", &ColourBoard_Manager::winningNumber);
    b.field("score", &ColourBoard_Manager::score);
    b.field("gameWon", &ColourBoard_Manager::gameWon);
    b.field("soundfx", &ColourBoard_Manager::soundfx);
    b.field("activeColour", &ColourBoard_Manager::activeColour);
    b.field("displayColour", &ColourBoard_Manager::displayColour);
    b.op("RedBrush", &ColourBoard_Manager::RedBrush);
    b.op("YellowBrush", &ColourBoard_Manager::YellowBrush);
    b.op("PurpleBrush", &ColourBoard_Manager::PurpleBrush);
    b.op("BlueBrush", &ColourBoard_Manager::BlueBrush);
    b.op("GreenBrush", &ColourBoard_Manager::GreenBrush);
    b.op("OrangeBrush", &ColourBoard_Manager::OrangeBrush);
    b.op("HitSound", &ColourBoard_Manager::HitSound);
    b.op("ScoredAPoint", &ColourBoard_Manager::ScoredAPoint);
}

// Marker positions are local to the board, where the scene draws each brush.
void ColourBoard_Manager::RedBrush() { pick("red", {464, 189, 0}); }
// The brushes form two rows of three: x is 281, 464 or 671, and y is 189 or -303.
void ColourBoard_Manager::YellowBrush() { pick("yellow", {671, 189, 0}); }
void ColourBoard_Manager::PurpleBrush() { pick("purple", {281, 189, 0}); }
void ColourBoard_Manager::BlueBrush() { pick("blue", {281, -303, 0}); }
void ColourBoard_Manager::GreenBrush() { pick("green", {464, -303, 0}); }
void ColourBoard_Manager::OrangeBrush() { pick("orange", {671, -303, 0}); }

void ColourBoard_Manager::pick(const char* colour, const zb::Vec3& markerAt) {
    activeColour = colour;
    feedback().asking(colour);
    if (auto* marker = displayColour.get()) marker->setLocalPosition(markerAt);
    if (auto* s = soundfx.get()) s->play();
}

// Speaks the brush colour, which equals the shape's colour when called after a successful match.
void ColourBoard_Manager::HitSound() { playOver(narration, "Lines/Colors/" + activeColour); }

void ColourBoard_Manager::ScoredAPoint() {
    if (gameWon) return;
    ++score;
    feedback().chime();
    feedback().fireworks();
    if (score != winningNumber) {
        feedback().point(0.5f);
        return;
    }
    feedback().win(0.4f);
    gameWon = true;
}
