/*
 * Turns taps on the skates into colour picks and clears matching pairs. Each cell's op hands its
 * colour and grid number to pickLeft or pickRight, which note the colour in slot1 or slot2, light
 * the cell and end in CheckIfMatch. That counts the pick and judges on the second one: equal
 * colours remove the pair and score, anything else is a mistake. Both outcomes pass through
 * RemoveGridHighlight, so the next try starts with empty slots and a count of zero.
 */
#include "minigames/arctic/skate_manager.h"

#include "platform/core/object.h"
#include "platform/ui/camera.h"

void Skate_Manager::bind(zb::Binder<Skate_Manager>& b) {
    b.field("L_orange", &Skate_Manager::L_orange);
    b.field("R_orange", &Skate_Manager::R_orange);
    b.field("highlight", &Skate_Manager::highlight);
    b.field("highlightTexture", &Skate_Manager::highlightTexture);
    b.field("slot1", &Skate_Manager::slot1);
    b.field("slot2", &Skate_Manager::slot2);
    b.field("soundfx", &Skate_Manager::soundfx);
    b.field("score", &Skate_Manager::score);
    b.op("L_Orange", &Skate_Manager::L_Orange);
    b.op("R_Orange", &Skate_Manager::R_Orange);
    b.op("L_Red", &Skate_Manager::L_Red);
    b.op("R_Red", &Skate_Manager::R_Red);
    b.op("L_Green", &Skate_Manager::L_Green);
    b.op("R_Green", &Skate_Manager::R_Green);
    b.op("L_Violet", &Skate_Manager::L_Violet);
    b.op("R_Violet", &Skate_Manager::R_Violet);
    b.op("L_Blue", &Skate_Manager::L_Blue);
    b.op("R_Blue", &Skate_Manager::R_Blue);
    b.op("L_Pink", &Skate_Manager::L_Pink);
    b.op("R_Pink", &Skate_Manager::R_Pink);
    b.op("L_Yellow", &Skate_Manager::L_Yellow);
    b.op("R_Yellow", &Skate_Manager::R_Yellow);
    b.op("L_Brown", &Skate_Manager::L_Brown);
    b.op("R_Brown", &Skate_Manager::R_Brown);
    b.op("CheckIfMatch", &Skate_Manager::CheckIfMatch);
    b.op("RemoveGridHighlight", &Skate_Manager::RemoveGridHighlight);
    b.op("EndGame", &Skate_Manager::EndGame);
}

// Grid cells: left / right skate of each colour.
void Skate_Manager::L_Orange() { pickLeft("orange", 0); }
// The numbers index highlight, and the sixteen ops use each of 0 to 15 once, so they must stay in
// step with the order of the scene's frames. The colour is also the tag by which CheckIfMatch
// finds the skates to destroy.
void Skate_Manager::R_Orange() { pickRight("orange", 10); }
void Skate_Manager::L_Red() { pickLeft("red", 2); }
void Skate_Manager::R_Red() { pickRight("red", 15); }
void Skate_Manager::L_Green() { pickLeft("green", 12); }
void Skate_Manager::R_Green() { pickRight("green", 1); }
void Skate_Manager::L_Violet() { pickLeft("violet", 8); }
void Skate_Manager::R_Violet() { pickRight("violet", 3); }
void Skate_Manager::L_Blue() { pickLeft("blue", 4); }
void Skate_Manager::R_Blue() { pickRight("blue", 14); }
void Skate_Manager::L_Pink() { pickLeft("pink", 11); }
void Skate_Manager::R_Pink() { pickRight("pink", 5); }
void Skate_Manager::L_Yellow() { pickLeft("yellow", 6); }
void Skate_Manager::R_Yellow() { pickRight("yellow", 13); }
void Skate_Manager::L_Brown() { pickLeft("brown", 9); }
void Skate_Manager::R_Brown() { pickRight("brown", 7); }

zb::Vec3 Skate_Manager::fingerPoint() {
    zb::Vec3 p;
    zb::touchPoint(engine(), true, p);
    return p;
}

void Skate_Manager::pickLeft(const std::string& color, int cell) {
    // Must come before the slot is filled, since two empty slots are what marks the first pick.
    if (slot1.empty() && slot2.empty()) feedback().asking(color);  // the first skate asks for its match
    // A second left pick does not replace the first: red then blue leaves slot1 at red and slot2
    // empty, which CheckIfMatch judges as wrong.
    if (slot1.empty()) slot1 = color;
    fingerPos_L = fingerPoint();
    showHighlight(cell);
    CheckIfMatch();
}

void Skate_Manager::pickRight(const std::string& color, int cell) {
    fingerPos_R = fingerPoint();
    if (slot1.empty() && slot2.empty()) feedback().asking(color);
    // As on the left, the first right pick keeps the slot.
    if (slot2.empty()) slot2 = color;
    showHighlight(cell);
    CheckIfMatch();
}

void Skate_Manager::FillSlot(const std::string& color, bool left) {
    std::string& slot = left ? slot1 : slot2;
    if (slot.empty()) slot = color;
}

void Skate_Manager::showHighlight(int cell) {
    // A negative cell turns into a huge index here, so it fails the range test and ends in the
    // warning, as does a frame that no longer exists.
    auto i = static_cast<size_t>(cell);
    if (i < highlight.size() && highlight[i]) highlight[i]->setTexture(highlightTexture);
    else engine().log().warn("Skate_Manager: no highlight frame for cell " + std::to_string(cell));
}

void Skate_Manager::CheckIfMatch() {
    if (auto* s = soundfx.get()) s->play();
    // After the first pick the slots and the highlight stay as they are, waiting for the second.
    if (++itemsSelected_ != 2) return;
    // An empty slot never matches: two left (or two right) picks are wrong.
    if (slot1.empty() || slot1 != slot2) {
        RemoveGridHighlight();
        // The callback reads the slots when it is called, not now. With one skate picked, one slot
        // is empty and the joined string is just that colour: slot1 "red" gives "R_Red", the op of
        // the missing right skate. With no pick or two picks it names no answer.
        hint().answerButton([this] {
            std::string c = itemsSelected_ == 1 ? slot1 + slot2 : "";
            if (c.empty()) return c;
            c[0] = char(c[0] - 'a' + 'A');
            return (slot1.empty() ? "L_" : "R_") + c;
        });
        feedback().wrong();
        return;
    }
    std::string color = slot1;
    // Each burst appears where the finger was when that side was picked, which is why the two
    // points are kept apart.
    engine().instantiate("Prefabs/Fireworks", fingerPos_L);
    engine().instantiate("Prefabs/Fireworks", fingerPos_R);
    feedback().chime();
    for (zb::Object* skate : engine().findAllTagged(color)) skate->destroy();
    RemoveGridHighlight();
    ++score;
    feedback().point();
    // Equality lets only the eighth pair schedule the end, 0.7 seconds later.
    if (score == kPairs) callLater("EndGame", kWinDelay);
}

void Skate_Manager::RemoveGridHighlight() {
    slot1.clear();
    slot2.clear();
    itemsSelected_ = 0;
    for (auto& h : highlight)
        if (auto* p = h.get()) p->setTexture(std::string());
}

// The delay is 0 because kWinDelay has already passed in callLater.
void Skate_Manager::EndGame() { feedback().win(0, "WinDance"); }
