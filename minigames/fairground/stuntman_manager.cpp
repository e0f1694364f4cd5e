#include "minigames/fairground/stuntman_manager.h"

#include "framework/surface_generic.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

void Stuntman_Manager::bind(zb::Binder<Stuntman_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("score", &Stuntman_Manager::score);
    b.field("gorilla", &Stuntman_Manager::gorilla);
    b.field("helmet", &Stuntman_Manager::helmet);
    b.field("rightarm", &Stuntman_Manager::rightarm);
    b.field("bottom", &Stuntman_Manager::bottom);
    b.field("top", &Stuntman_Manager::top);
    b.field("tween", &Stuntman_Manager::tween);
    b.field("soundfx", &Stuntman_Manager::soundfx);
    b.op("CorrectMatch", &Stuntman_Manager::CorrectMatch);
}

void Stuntman_Manager::CorrectMatch() {
    ++score;
    feedback().right();
    if (!won) feedback().point(kPraiseDelay);
    if (afterScore(score, kTarget) != Next::Win) return;
    // The dressed gorilla picture replaces the four separate pieces.
    for (auto* piece : {&helmet, &rightarm, &bottom, &top})
        if (auto* o = piece->get()) o->setActive(false);
    if (auto* g = gorilla.get()) g->setTexture("Games/Stuntman/gorilla_dressed");
    if (auto* t = tween.get()) t->setEnabled(true);
    if (auto* s = soundfx.get()) s->play();
    feedback().win(kWinDelay);
}

void Drag_Stuntman::succeed(Surface_Generic& surface) {
    if (auto* m = MiniGame::manager<Stuntman_Manager>(engine())) m->CorrectMatch();
    stayOn(surface);
    // The piece now covers its shadow place; the place goes, so that no shadow stays behind
    // when the dressed gorilla drives off.
    surface.object()->setActive(false);
}
