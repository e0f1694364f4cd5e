// The shared rules of the blocks pack's counting drop games: every "CorrectMatch" from a
// generic drag item counts one, gives the fireworks, the game's own sound and the chime, and
// at the target asks for the win after the game's delay; below it, praise.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/registry.h"

// What differs between the games of this family.
struct DropCountRules {
    int target;                // correct drops that win (a game may work it out at start instead)
    const char* ownClip;       // one-shot played on soundfx ("" = soundfx plays its own clip)
    bool soundAfterChime;      // the own sound follows the chime instead of coming before it
    float praiseDelay;         // seconds before the praise of a drop below the target (0 = at once)
    float winDelay;            // seconds between the winning drop and the win dance
    const char* pickUpFolder;  // voice folder of the id spoken on pick-up ("" = none)
};

class DropCountGame : public MiniGame {
public:
    // Subclasses bind their own fields in their own order, with these helpers.
    template <class T>
    static void bindScore(zb::Binder<T>& b) {
        b.template field<int>("score", &T::score);
    }
    template <class T>
    static void bindSoundfx(zb::Binder<T>& b) {
        b.template field<zb::Weak<zb::AudioSource>>("soundfx", &T::soundfx);
    }
    template <class T>
    static void bindNarration(zb::Binder<T>& b) {
        b.template field<zb::Weak<zb::AudioSource>>("narration", &T::narration);
    }
    template <class T>
    static void bindDrops(zb::Binder<T>& b) {
        b.op("CorrectMatch", &T::CorrectMatch);
        if (T::kRules.pickUpFolder[0] != '\0') b.op("AudioWhenDragged", &T::AudioWhenDragged);
    }

    int score = 0;
    zb::Weak<zb::AudioSource> soundfx;    // the game's own sound (scene)
    zb::Weak<zb::AudioSource> narration;  // spoken ids on pick-up (scene; only where bound)

    // One call per correct drop.
    void CorrectMatch();
    // An item was picked up: speaks the pick-up folder followed by its id, once.
    void AudioWhenDragged(const std::string& id);

    const DropCountRules& rules() const { return rules_; }
    // Correct drops that win; fixed when the scene starts.
    virtual int target() const { return rules_.target; }

protected:
    explicit DropCountGame(const DropCountRules& rules) : rules_(rules) {}

private:
    void playOwnSound() const;
    DropCountRules rules_;
};
