// Cotton candy: the child feeds cotton candy by dragging each one to its place. Every bite is
// answered by a yummy line instead of praise; eight win.
#pragma once
#include "minigames/fairground/fairground_drag.h"
#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

class CottonCandy_Manager : public FairgroundGame {
public:
    static void bind(zb::Binder<CottonCandy_Manager>& b);

    int score = 0;
    zb::Weak<zb::AudioSource> narration;  // the yummy lines (scene)

    static constexpr int kTarget = 8;
    static constexpr float kYummyDelay = 0.8f;
    static constexpr float kWinDelay = 1.8f;

    void CorrectMatch();
    // One of the three yummy lines, at random.
    void YummyAudio();
};

class CottonCandy_Drag : public FairgroundDrag {
public:
    static void bind(zb::Binder<CottonCandy_Drag>& b) { b.inherit<FairgroundDrag>(); }

protected:
    void succeed(Surface_Generic& surface) override;
};
