// Shapes to the board: the child drags seven shapes onto their places on a board; each shape
// is named when it lands.
#pragma once
#include <string>

#include "minigames/fairground/fairground_drag.h"
#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

class ShapeToBoard_Manager : public FairgroundGame {
public:
    static void bind(zb::Binder<ShapeToBoard_Manager>& b);

    int score = 0;
    zb::Weak<zb::AudioSource> soundfx;    // the landing sound (scene)
    zb::Weak<zb::AudioSource> narration;  // shape names (scene)

    static constexpr int kTarget = 7;
    static constexpr float kPraiseDelay = 0.8f;
    static constexpr float kWinDelay = 0.5f;

    void CorrectMatch(const std::string& id);
};

class Drag_ShapesToBoard : public FairgroundDrag {
public:
    static void bind(zb::Binder<Drag_ShapesToBoard>& b) { b.inherit<FairgroundDrag>(); }

protected:
    void succeed(Surface_Generic& surface) override;
};
