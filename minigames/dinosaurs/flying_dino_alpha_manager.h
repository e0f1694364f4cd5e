// The flying letters: the sign shows a letter and the child taps the flying dinosaur that
// carries it; the dinosaur flaps, the letter is spoken, a tick appears. Three letters win.
#pragma once
#include <string>
#include <vector>

#include "minigames/dinosaurs/dino_scoring.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

class FlyingDinoAlpha_Manager : public DinoScoringGame {
public:
    static void bind(zb::Binder<FlyingDinoAlpha_Manager>& b);
    FlyingDinoAlpha_Manager();

    // Fields, in declaration order (score comes from the scoring base).
    std::string currentLetter;          // the letter asked for
    std::vector<std::string> letters;   // letters not asked yet
    zb::Weak<zb::Label> letterDisplay;  // the sign (scene)
    std::string myID;                   // the letter just found, spoken a little later
    zb::Weak<zb::Picture> tick1;        // ticks, switched off at first (scene)
    zb::Weak<zb::Picture> tick2;
    zb::Weak<zb::Picture> tick3;
    zb::Weak<zb::AudioSource> narration;  // the letters (scene)
    zb::Weak<zb::AudioSource> soundfx;    // a found dinosaur's call (scene)

    static constexpr DinoScoreRules kRules{3, 0.5f, 1.0f};
    static constexpr float kLetterDelay = 0.6f;  // seconds from the tap to the letter's voice

    void started() override;
    // Asks for a letter drawn from those not asked yet.
    void SetRanLetter();
    // A flying dinosaur go with letter id was tapped.
    void ObjetPressed(zb::Object* go, const std::string& id);
    // Speaks the letter just found (a delayed call by name).
    void AudioWhenDragged();
};
