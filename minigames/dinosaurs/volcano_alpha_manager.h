// The letter volcano: the sign shows a letter and only that letter's rock can be dropped into
// the volcano; each letter is asked once and shows a tick; three letters win.
#pragma once
#include <string>
#include <vector>

#include "framework/surface_generic.h"
#include "minigames/dinosaurs/dino_scoring.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

class VolcanoAlpha_Manager : public DinoScoringGame {
public:
    static void bind(zb::Binder<VolcanoAlpha_Manager>& b);
    VolcanoAlpha_Manager();

    // Fields, in declaration order (score comes from the scoring base).
    zb::Weak<Surface_Generic> volcanoSurface;  // the crater; its id is the letter asked for (scene)
    std::vector<std::string> letters;          // letters not asked yet
    zb::Weak<zb::Label> letterDisplay;         // the sign (scene)
    zb::Weak<zb::Picture> tick1;               // ticks, switched off at first (scene)
    zb::Weak<zb::Picture> tick2;
    zb::Weak<zb::Picture> tick3;
    zb::Weak<zb::AudioSource> narration;  // letters on pick-up (scene)

    static constexpr DinoScoreRules kRules{3, 0.5f, 0.35f};

    void started() override;
    // Asks for a letter drawn from those not asked yet; only its rock fits the crater.
    void SetRanLetter();
    // The rock of letter id went into the volcano.
    void CorrectMatch(const std::string& id);
    // A rock was picked up: its letter is spoken.
    void AudioWhenDragged(const std::string& id);
    // Each time the speaker's instruction starts, the asked letter is said after it.
    void step(float dt) override;

private:
    // Says the asked letter on the narration once no other voice speaks.
    zb::Routine SayAskedLetter(double after);
    bool voiceBusy();
    zb::AudioSource* instruction();
    std::string asked_;
    zb::RoutineId sayingLetter_{};  // the routine that says the asked letter, while it waits
    bool instructionWasPlaying_ = false;
};
