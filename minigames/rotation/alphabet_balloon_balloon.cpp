/*
 * Looks up the manager once at the start and hands it the letter and object of a tapped balloon.
 */
#include "minigames/rotation/alphabet_balloon_balloon.h"

#include "minigames/rotation/alphabet_balloon_manager.h"

void AlphabetBalloon_Balloon::bind(zb::Binder<AlphabetBalloon_Balloon>& b) {
    b.field("id", &AlphabetBalloon_Balloon::id);
    b.op("BalloonPressed", &AlphabetBalloon_Balloon::BalloonPressed);
}

void AlphabetBalloon_Balloon::started() { manager_ = MiniGame::manager<AlphabetBalloon_Manager>(engine()); }

void AlphabetBalloon_Balloon::BalloonPressed() {
    // The handle is weak, so a tap without a live manager does nothing.
    if (auto* m = manager_.get()) m->CheckIfMatch(id, object());
}
