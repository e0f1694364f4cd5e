/*
 * Passes a tap, with the tapped object and its id, to the manager; without a manager the tap does
 * nothing.
 */
#include "minigames/rotation/match_book_book.h"

#include "framework/minigame.h"
#include "minigames/rotation/match_book_manager.h"

void MatchBook_Book::bind(zb::Binder<MatchBook_Book>& b) {
    b.field("id", &MatchBook_Book::id);
    b.op("BlockPressed", &MatchBook_Book::BlockPressed);
}

void MatchBook_Book::BlockPressed() {
    if (auto* m = MiniGame::manager<MatchBook_Manager>(engine())) m->BlockInput(object(), id);
}
