#include "minigames/rotation/drag_sort_game.h"

void DragSortGame::bind(zb::Binder<DragSortGame>& b) {
    b.field("score", &DragSortGame::score);
    b.op("CorrectMatch", &DragSortGame::CorrectMatch);
}

void DragSortGame::CorrectMatch() {
    ++score;
    feedback().fireworks();
    feedback().chime();
    const bool won = score == rules_.target;  // equality: drops past the target only praise
    if (rules_.praiseFirst) feedback().point();
    if (won) {
        feedback().win(rules_.winDelay);
        return;
    }
    if (!rules_.praiseFirst) feedback().point();
    praisedBelowTarget();
}

void SpokenDragSortGame::bind(zb::Binder<SpokenDragSortGame>& b) {
    b.inherit<DragSortGame>();
    b.field("narration", &SpokenDragSortGame::narration);
    b.op("AudioWhenDragged", &SpokenDragSortGame::AudioWhenDragged);
}

void SpokenDragSortGame::AudioWhenDragged(const std::string& id) {
    // With "Lines/Colors/" as the folder, the id "red" plays "Lines/Colors/red".
    playOver(narration, std::string(rules().wordFolder) + id);
}
