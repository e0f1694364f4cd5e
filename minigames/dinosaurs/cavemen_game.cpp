/*
 * Scores drops of coloured things for a game that supplies the two ends of a picture path.
 * CorrectMatch looks up the caveman by colour, swaps his picture, then counts, cheers and lets the
 * scoring base choose praise or win. AudioWhenDragged only speaks the colour and leaves the score
 * alone.
 */
#include "minigames/dinosaurs/cavemen_game.h"

void CavemenGame::bind(zb::Binder<CavemenGame>& b) {
    b.inherit<DinoScoringGame>();
    b.field("redman", &CavemenGame::redman);
    b.field("blueman", &CavemenGame::blueman);
    b.field("greenman", &CavemenGame::greenman);
    b.field("yellowman", &CavemenGame::yellowman);
    b.field("orangeman", &CavemenGame::orangeman);
    b.field("narration", &CavemenGame::narration);
    b.field("soundfx", &CavemenGame::soundfx);
    b.op("CorrectMatch", &CavemenGame::CorrectMatch);
    b.op("AudioWhenDragged", &CavemenGame::AudioWhenDragged);
}

zb::Picture* CavemenGame::caveman(const std::string& id) const {
    if (id == "red") return redman.get();
    if (id == "blue") return blueman.get();
    if (id == "green") return greenman.get();
    if (id == "yellow") return yellowman.get();
    if (id == "orange") return orangeman.get();
    return nullptr;
}

void CavemenGame::CorrectMatch(const std::string& id) {
    if (zb::Picture* man = caveman(id)) {
        man->setTexture(prefix_ + id + suffix_);
        // Runs after setTexture, so an override finds the new picture already set.
        pictureChanged(*man);
    }
    ++score;
    feedback().fireworks();
    if (auto* fx = soundfx.get()) fx->play();
    feedback().chime();
    praiseOrWin();
}

void CavemenGame::AudioWhenDragged(const std::string& id) { playOver(narration, "Lines/Colors/" + id); }
