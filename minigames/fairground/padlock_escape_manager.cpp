/*
 * Runs the padlock game from a randomly chosen cage to the freed magician. started() hangs the
 * cage under uiroot; a key that lands then goes through Drag_Keys::succeed, which reports its id
 * to CorrectMatch and removes the padlock and the key. CorrectMatch counts in score, and the sixth
 * match schedules CageUnlocked, which takes the cage away, changes the magician's picture and
 * reports the win.
 */
#include "minigames/fairground/padlock_escape_manager.h"

#include "framework/surface_generic.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

void PadlockEscape_Manager::bind(zb::Binder<PadlockEscape_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("uiroot", &PadlockEscape_Manager::uiroot);
    b.field("score", &PadlockEscape_Manager::score);
    b.field("man", &PadlockEscape_Manager::man);
    b.field("particles", &PadlockEscape_Manager::particles);
    b.field("soundfx", &PadlockEscape_Manager::soundfx);
    b.field("narration", &PadlockEscape_Manager::narration);
    b.op("CorrectMatch", &PadlockEscape_Manager::CorrectMatch);
    b.op("CageUnlocked", &PadlockEscape_Manager::CageUnlocked);
}

void PadlockEscape_Manager::started() {
    // The upper bound is exclusive: with two cages this is range(1, 3), which gives 1 or 2.
    int r = engine().random().range(1, kCages + 1);
    if (!uiroot) {
        engine().log().error("PadlockEscape_Manager: no uiroot for the cage");
        return;
    }
    engine().instantiateUnder("Games/Padlock/Cage_" + std::to_string(r), uiroot.get());
}

void PadlockEscape_Manager::CorrectMatch(const std::string& id) {
    playOver(narration, "Lines/Misc/" + id);
    ++score;
    feedback().right();
    Next next = afterScore(score, kTarget);
    if (next == Next::Praise) feedback().point(kPraiseDelay);
    if (next != Next::Win) return;
    if (auto* p = particles.get()) p->setActive(true);
    if (auto* s = soundfx.get()) s->play();
    // The call goes by name, so the text has to match the op registered in bind().
    callLater("CageUnlocked", kUnlockDelay);
}

void PadlockEscape_Manager::CageUnlocked() {
    if (auto* p = particles.get()) p->setActive(true);
    if (auto* s = soundfx.get()) s->play();
    if (auto* cage = engine().findTagged("cage")) cage->destroy();
    if (auto* m = man.get()) m->setTexture("Games/Padlock/magician_happy");
    feedback().win(kWinDelay);
}

void Drag_Keys::succeed(Surface_Generic& surface) {
    // The id is handed over before the key's own object goes, and that destroy stays last because
    // this component sits on it.
    if (auto* m = MiniGame::manager<PadlockEscape_Manager>(engine())) m->CorrectMatch(id);
    surface.object()->destroy();
    object()->destroy();
}

void Drag_Keys_New::bind(zb::Binder<Drag_Keys_New>& b) {
    b.op("OnBeginDrag", &Drag_Keys_New::OnBeginDrag);
    b.op("OnDrag", &Drag_Keys_New::OnDrag);
    b.op("OnEndDrag", &Drag_Keys_New::OnEndDrag);
}
