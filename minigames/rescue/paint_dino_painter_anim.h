// The painter dinosaur shown at the win: its animation calls these two at set points.
#pragma once
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

class PaintDino_PainterAnim : public zb::Component {
public:
    static void bind(zb::Binder<PaintDino_PainterAnim>& b);

    zb::Weak<zb::AudioSource> soundfx;  // the painter's own sound (scene)

    void AnimationSound();
    void Giggle();
};
