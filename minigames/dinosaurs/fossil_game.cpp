/*
 * Counts the bones laid and, on the fourth, swaps them for the whole dinosaur with fireworks and a
 * sound before the win is asked for a second later.
 */
#include "minigames/dinosaurs/fossil_game.h"

void FossilGame::bind(zb::Binder<FossilGame>& b) {
    b.inherit<DinoScoringGame>();
    b.field("dinoTex", &FossilGame::dinoTex);
    b.field("soundfx", &FossilGame::soundfx);
    b.field("head", &FossilGame::head);
    b.field("tail", &FossilGame::tail);
    b.field("feet", &FossilGame::feet);
    b.field("ribs", &FossilGame::ribs);
    b.field("fireworks", &FossilGame::fireworks);
    b.op("CorrectMatch", &FossilGame::CorrectMatch);
}

void FossilGame::CorrectMatch() {
    countAnswer();
    // Tested after countAnswer, so the bone just laid is included; equality keeps a fifth call
    // from repeating the reveal.
    if (score == rules().target) {
        for (auto* bone : {&head, &tail, &feet, &ribs})
            if (auto* o = bone->get()) o->setActive(false);
        if (auto* f = fireworks.get()) f->setActive(true);
        if (auto* d = dinoTex.get()) d->setTexture(wholeDino_);
        if (auto* fx = soundfx.get()) fx->play();
    }
    praiseOrWin();
}
