/*
 * Judges a tap on one dinosaur against the paint held by the shared manager. A match repaints the
 * dinosaur, has the manager speak and score, and switches the button off; a mismatch sets up a
 * hint and reports a wrong answer.
 */
#include "minigames/rescue/paint_dino_tapped.h"

#include "framework/minigame.h"
#include "minigames/rescue/paint_dino_manager.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"

void PaintDino_Tapped::bind(zb::Binder<PaintDino_Tapped>& b) {
    b.field("thisTexture", &PaintDino_Tapped::thisTexture);
    b.field("managerRef", &PaintDino_Tapped::managerRef);
    b.field("id", &PaintDino_Tapped::id);
    b.op("BlockTappedButton", &PaintDino_Tapped::BlockTappedButton);
}

void PaintDino_Tapped::started() {
    thisTexture = object()->get<zb::Picture>();
    managerRef = MiniGame::manager<PaintDino_Manager>(engine());
}

void PaintDino_Tapped::BlockTappedButton() {
    PaintDino_Manager* m = managerRef.get();
    if (!m) {
        engine().log().warn("PaintDino_Tapped '" + object()->path() + "': no painting manager; the tap does nothing");
        return;
    }
    if (m->gameWon) return;
    if (id != m->activeColour) {
        // The hint looks for a dinosaur that wants the current paint and whose button is still
        // enabled, which leaves out those already painted. With red on the brush, a tapped blue
        // dinosaur leads to an unpainted red one.
        m->hint().answerWhere<PaintDino_Tapped>([m](PaintDino_Tapped& t) {
            auto* b = t.object()->get<zb::Button>();
            return t.id == m->activeColour && b && b->enabled();
        });
        m->feedback().wrong();
        return;
    }
    if (auto* picture = thisTexture.get()) picture->setTexture("Textures/PaintDino/dino_painted_" + id);
    m->HitSound();
    m->ScoredAPoint();
    // Keeps a painted dinosaur from being tapped and counted twice.
    if (auto* button = object()->get<zb::Button>()) button->setEnabled(false);
}
