/*
 * Counts the parts placed on the face, names the shapes it knows and stages the finale when the
 * count reaches the target.
 */
#include "minigames/fairground/make_clown_manager.h"

#include "platform/core/object.h"

void MakeClown_Manager::bind(zb::Binder<MakeClown_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("score", &MakeClown_Manager::score);
    b.field("soundfx", &MakeClown_Manager::soundfx);
    b.field("shapeAudio", &MakeClown_Manager::shapeAudio);
    b.field("clown", &MakeClown_Manager::clown);
    b.field("clownTween", &MakeClown_Manager::clownTween);
    b.field("faceParts", &MakeClown_Manager::faceParts);
    b.op("CorrectMatch", &MakeClown_Manager::CorrectMatch);
    b.op("PlayLaugh", &MakeClown_Manager::PlayLaugh);
}

void MakeClown_Manager::CorrectMatch(const std::string& id) {
    static const char* const kNamed[] = {"triangle", "circle", "oval", "rectangle", "square", "heart"};
    ++score;
    feedback().right();
    // An id that is not in kNamed scores like the others but is not named.
    for (const char* shape : kNamed)
        if (id == shape) playOver(shapeAudio, "Lines/Misc/" + id);
    // Asked once for each part and kept: the winning call sets won, so a second call would return
    // Nothing and the finale would be lost.
    Next next = afterScore(score, kTarget);
    if (next == Next::Praise) feedback().point(kDelay);
    if (next != Next::Win) return;
    // The finished clown picture replaces the separate parts.
    for (auto& part : faceParts)
        if (auto* o = part.get()) o->setActive(false);
    if (auto* c = clown.get()) c->setTexture("Games/MakeClown/clown_complete");
    if (auto* t = clownTween.get()) t->playForward();
    playOver(soundfx, "SoundFx/circus");
    // The laugh joins the circus sound after 0.25 s, well before the win at 1 s.
    callLater("PlayLaugh", kLaughDelay);
    feedback().win(kDelay);
}

void MakeClown_Manager::PlayLaugh() {
    if (auto* s = soundfx.get()) s->play();
}
