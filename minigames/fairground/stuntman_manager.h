// The stunt gorilla: the child dresses the gorilla by dragging four costume pieces onto him.
// With the fourth he shows off his whole costume and rides off.
#pragma once
#include "minigames/fairground/fairground_drag.h"
#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/picture.h"
#include "platform/ui/tweens.h"

class Stuntman_Manager : public FairgroundGame {
public:
    static void bind(zb::Binder<Stuntman_Manager>& b);

    int score = 0;
    zb::Weak<zb::Picture> gorilla;                       // (scene)
    zb::Weak<zb::Object> helmet, rightarm, bottom, top;  // the costume pieces (scene)
    zb::Weak<zb::PositionTween> tween;                   // the gorilla's ride, off at first (scene)
    zb::Weak<zb::AudioSource> soundfx;                   // the ride's sound (scene)

    static constexpr int kTarget = 4;
    static constexpr float kPraiseDelay = 0.8f;  // also at the fourth piece
    static constexpr float kWinDelay = 5.0f;

    void CorrectMatch();
};

class Drag_Stuntman : public FairgroundDrag {
public:
    static void bind(zb::Binder<Drag_Stuntman>& b) { b.inherit<FairgroundDrag>(); }

protected:
    void succeed(Surface_Generic& surface) override;
};
