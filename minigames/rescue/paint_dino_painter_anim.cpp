/*
 * Gives the painter's animation two sound cues on one source: its own clip, or the giggle clip
 * named here; without a source both stay silent.
 */
#include "minigames/rescue/paint_dino_painter_anim.h"

void PaintDino_PainterAnim::bind(zb::Binder<PaintDino_PainterAnim>& b) {
    b.field("soundfx", &PaintDino_PainterAnim::soundfx);
    b.op("AnimationSound", &PaintDino_PainterAnim::AnimationSound);
    b.op("Giggle", &PaintDino_PainterAnim::Giggle);
}

void PaintDino_PainterAnim::AnimationSound() {
    if (auto* s = soundfx.get()) s->play();
}

void PaintDino_PainterAnim::Giggle() {
    if (auto* s = soundfx.get()) s->playOver("SoundFx/giggle");
}
