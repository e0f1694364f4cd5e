// The letter truck: a label asks for a letter and the child drags that letter crate onto the
// truck. Each loaded letter lights one of three ticks; three letters, never the same one twice,
// win. The level flag only widens the pile of letters (A to H instead of A to F). Each asked
// letter is also said, once no other voice is speaking.
#pragma once
#include <string>
#include <vector>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "framework/surface_generic.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

class AlphaTrucks_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<AlphaTrucks_Manager>& b);

    // Fields, in declaration order.
    zb::Weak<Surface_Generic> volcanoSurface;   // the one drop surface; its id is the asked letter (scene)
    std::vector<std::string> letters;           // letters not asked yet, upper case
    zb::Weak<zb::Label> letterDisplay;          // shows the asked letter (scene)
    zb::Weak<zb::Picture> tick1, tick2, tick3;  // one shown per loaded letter; off in the scene
    int score = 0;
    zb::Weak<zb::AudioSource> narration;  // letters spoken on pick-up (scene)

    static constexpr int kTarget = 3;  // letters that win, on either level
    static constexpr float kPraiseDelay = 0.5f;
    static constexpr float kWinDelay = 0.35f;

    void started() override;

    // Asks a letter drawn from the ones not asked yet.
    void SetRanLetter();
    // A letter crate was loaded; the id itself is not needed (the surface only took the asked one).
    void CorrectMatch(const std::string& id);
    void AudioWhenDragged(const std::string& id);
    // Each time the speaker's instruction starts again, the asked letter is said after it.
    void step(float dt) override;

private:
    // Says the asked letter on narration after `after` seconds, once the instruction and the
    // shared feedback's lines are over.
    zb::Routine SayAskedLetter(double after);
    bool voiceBusy();
    zb::AudioSource* instruction();
    bool instructionWasPlaying_ = false;

    std::string asked_;  // the letter on the sign, lower case
    bool firstAsk_ = true;
    zb::RoutineId sayingLetter_{};  // the routine that says the asked letter, while it waits
};
