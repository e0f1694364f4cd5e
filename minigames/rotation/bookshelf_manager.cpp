#include "minigames/rotation/bookshelf_manager.h"

void Bookshelf_Manager::bind(zb::Binder<Bookshelf_Manager>& b) {
    b.field("score", &Bookshelf_Manager::score);
    b.field("narration", &Bookshelf_Manager::narration);
    b.op("CorrectMatch", &Bookshelf_Manager::CorrectMatch);
}

void Bookshelf_Manager::CorrectMatch(const std::string& id) {
    ++score;
    feedback().fireworks();
    feedback().chime();
    playOver(narration, "Lines/Numbers/" + id);
    if (score == kBooks) feedback().win(0.5f);
}
