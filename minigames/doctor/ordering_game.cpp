/*
 * Judges the row from the objects' current world x, not from a stored order. OrderingDrag calls
 * CheckPositions() after the grid has had its release step, and the first ordered row sets
 * finished_ and schedules EndGame().
 */
#include "minigames/doctor/ordering_game.h"

void OrderingGame::bind(zb::Binder<OrderingGame>& b) {
    b.field("beaker", &OrderingGame::beaker);
    b.field("positionsList", &OrderingGame::positionsList);
    b.field("newObjectPosition", &OrderingGame::newObjectPosition);
    b.field("myGrid", &OrderingGame::myGrid);
    b.field("soundfx", &OrderingGame::soundfx);
    b.op("CheckPositions", &OrderingGame::CheckPositions);
    b.op("EndGame", &OrderingGame::EndGame);
}

void OrderingGame::started() {
    if (auto* g = myGrid.get()) g->setEnabled(true);
}

bool OrderingGame::rowInOrder() const {
    for (size_t i = 0; i + 1 < beaker.size(); ++i) {
        const zb::Object* a = beaker[i].get();
        const zb::Object* b = beaker[i + 1].get();
        if (!a || !b) return false;
        float ax = a->worldPosition().x, bx = b->worldPosition().x;
        // Neighbours at the same x fail in both directions: leftmost first, 10, 20, 30 passes but
        // 10, 20, 20 doesn't.
        if (firstLeftmost() ? !(ax < bx) : !(ax > bx)) return false;
    }
    return true;
}

void OrderingGame::CheckPositions() {
    if (auto* s = soundfx.get()) s->play();
    if (finished_ || !rowInOrder()) return;
    finished_ = true;
    feedback().point();
    callLater("EndGame", kEndDelay);
}

void OrderingGame::EndGame() { feedback().win(0, "UserCompletedAMiniGame"); }
