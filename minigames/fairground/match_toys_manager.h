// Match the toys: the child drags each toy onto its outline; every toy makes its own sound.
// Ten win.
#pragma once
#include "minigames/fairground/fairground_drag.h"
#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

class MatchToys_Manager : public FairgroundGame {
public:
    static void bind(zb::Binder<MatchToys_Manager>& b);

    int score = 0;
    zb::Weak<zb::AudioSource> soundfx;  // the toys' sounds (scene)

    static constexpr int kTarget = 10;
    static constexpr float kDelay = 0.7f;  // praise and the end

    // One a toy: its sound, then the score.
    void Rabbit() { toy("SoundFx/rabbit"); }
    void Dog() { toy("SoundFx/dogBark"); }
    void Cat() { toy("SoundFx/cat"); }
    void Panda() { toy("SoundFx/giggle"); }
    void Duck() { toy("SoundFx/duck"); }
    void CorrectMatch();
    void EndGame();

private:
    void toy(const char* sound);
};

class Drag_MatchToys : public FairgroundDrag {
public:
    static void bind(zb::Binder<Drag_MatchToys>& b) { b.inherit<FairgroundDrag>(); }

protected:
    void succeed(Surface_Generic& surface) override;
};
