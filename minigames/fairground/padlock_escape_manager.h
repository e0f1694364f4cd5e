// The magician's cage: the magician is locked in a cage with six padlocks; the child drags each
// key onto the padlock of its shape. With the sixth the cage opens and the magician is free.
#pragma once
#include <string>

#include "minigames/fairground/fairground_drag.h"
#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/picture.h"

class PadlockEscape_Manager : public FairgroundGame {
public:
    static void bind(zb::Binder<PadlockEscape_Manager>& b);

    zb::Weak<zb::Object> uiroot;  // parent of the cage (scene)
    int score = 0;
    zb::Weak<zb::Picture> man;            // the magician (scene)
    zb::Weak<zb::Object> particles;       // the unlock sparkle, hidden at first (scene)
    zb::Weak<zb::AudioSource> soundfx;    // the unlock sound (scene)
    zb::Weak<zb::AudioSource> narration;  // the keys' words (scene)

    static constexpr int kCages = 2;  // "Games/Padlock/Cage_1", Cage_2
    static constexpr int kTarget = 6;
    static constexpr float kPraiseDelay = 1.0f;
    static constexpr float kUnlockDelay = 0.7f;
    static constexpr float kWinDelay = 0.5f;  // after the unlock

    void started() override;
    void CorrectMatch(const std::string& id);
    void CageUnlocked();
};

class Drag_Keys : public FairgroundDrag {
public:
    static void bind(zb::Binder<Drag_Keys>& b) { b.inherit<FairgroundDrag>(); }

protected:
    void succeed(Surface_Generic& surface) override;
};

// A key that cannot be dragged: its drag handlers do nothing.
class Drag_Keys_New : public zb::Component {
public:
    static void bind(zb::Binder<Drag_Keys_New>& b);
    void OnBeginDrag() {}
    void OnDrag() {}
    void OnEndDrag() {}
};
