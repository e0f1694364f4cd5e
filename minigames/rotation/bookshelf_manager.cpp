/*
 * Counts each placed book and speaks its number, the winning one included.
 */
#include "minigames/rotation/bookshelf_manager.h"

void Bookshelf_Manager::bind(zb::Binder<Bookshelf_Manager>& b) {
    b.field("score", &Bookshelf_Manager::score);
    b.field("narration", &Bookshelf_Manager::narration);
    b.op("CorrectMatch", &Bookshelf_Manager::CorrectMatch);
}

void Bookshelf_Manager::CorrectMatch(const std::string& id) {
    ++score;
    addFireworks();
    magicSoundFx();
    playOver(narration, "Lines/Numbers/" + id);
    // Equality asks for the dance once, at the tenth book, half a second after the drop.
    if (score == kBooks) appLater("WinDance", 0.5f);
}
