/*
 * Counts the shapes that land on the board: Drag_ShapesToBoard::succeed passes the shape's id to
 * CorrectMatch, which plays the sounds and gives praise or the win by score.
 */
#include "minigames/fairground/shape_to_board_manager.h"

void ShapeToBoard_Manager::bind(zb::Binder<ShapeToBoard_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("score", &ShapeToBoard_Manager::score);
    b.field("soundfx", &ShapeToBoard_Manager::soundfx);
    b.field("narration", &ShapeToBoard_Manager::narration);
    b.op("CorrectMatch", &ShapeToBoard_Manager::CorrectMatch);
}

void ShapeToBoard_Manager::CorrectMatch(const std::string& id) {
    ++score;
    if (auto* s = soundfx.get()) s->play();
    playOver(narration, "Lines/Misc/" + id);
    feedback().right();
    praiseOrWin(score, kTarget, kPraiseDelay, kWinDelay);
}

void Drag_ShapesToBoard::succeed(Surface_Generic& surface) {
    // Without a manager nothing is counted, yet the shape still stays on its place.
    if (auto* m = MiniGame::manager<ShapeToBoard_Manager>(engine())) m->CorrectMatch(id);
    stayOn(surface);
}
