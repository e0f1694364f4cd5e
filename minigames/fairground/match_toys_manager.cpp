/*
 * Scores toys dropped on their own outlines. succeed picks the toy's method by id, and that method
 * goes through toy, which plays the sound and calls CorrectMatch; the drop has already been
 * matched by FairgroundDrag.
 */
#include "minigames/fairground/match_toys_manager.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

void MatchToys_Manager::bind(zb::Binder<MatchToys_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("score", &MatchToys_Manager::score);
    b.field("soundfx", &MatchToys_Manager::soundfx);
    b.op("Rabbit", &MatchToys_Manager::Rabbit);
    b.op("Dog", &MatchToys_Manager::Dog);
    b.op("Cat", &MatchToys_Manager::Cat);
    b.op("Panda", &MatchToys_Manager::Panda);
    b.op("Duck", &MatchToys_Manager::Duck);
    b.op("CorrectMatch", &MatchToys_Manager::CorrectMatch);
    b.op("EndGame", &MatchToys_Manager::EndGame);
}

void MatchToys_Manager::toy(const char* sound) {
    playOver(soundfx, sound);
    CorrectMatch();
}

void MatchToys_Manager::CorrectMatch() {
    feedback().right();
    ++score;
    Next next = afterScore(score, kTarget);
    // The wait happens here, so EndGame asks for its own win dance with a delay of 0.
    if (next == Next::Win) callLater("EndGame", kDelay);
    if (next == Next::Praise) feedback().point(kDelay);
}

void MatchToys_Manager::EndGame() { feedback().win(0, "WinDanceWren"); }

void Drag_MatchToys::succeed(Surface_Generic& surface) {
    if (auto* m = MiniGame::manager<MatchToys_Manager>(engine())) {
        // An id other than the four named here gets the panda's sound and still scores.
        if (id == "rabbit") m->Rabbit();
        else if (id == "cat") m->Cat();
        else if (id == "dog") m->Dog();
        else if (id == "duck") m->Duck();
        else m->Panda();
    }
    // Also ends the dragging, so a placed toy cannot be dropped again and counted twice.
    stayOn(surface);  // the toy stays on its shadow, so the child sees how many are done
}
