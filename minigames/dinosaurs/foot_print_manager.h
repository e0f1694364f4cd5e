// The footprints: the child picks a paint pot (red is in hand at the start) and taps the
// footprints of that colour, which fill with it; four coloured footprints win.
#pragma once
#include <string>

#include "minigames/dinosaurs/dino_scoring.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/picture.h"

class FootPrint_Manager : public DinoScoringGame {
public:
    static void bind(zb::Binder<FootPrint_Manager>& b);
    FootPrint_Manager();

    // Fields, in declaration order (score comes from the scoring base).
    zb::Weak<zb::AudioSource> narration;  // colour words (scene)
    int winningNumber = kRules.target;    // footprints to colour
    zb::Weak<zb::AudioSource> soundfx;    // picking a colour (scene)
    std::string activeColour = "red";     // the colour in hand
    zb::Weak<zb::Picture> displayColour;  // shows the colour in hand (scene)

    static constexpr DinoScoreRules kRules{4, 0.5f, 0.4f};

    // The colour buttons.
    void RedBrush();
    void BlueBrush();
    void GreenBrush();
    void YellowBrush();
    // The colour in hand, spoken.
    void HitSound();
    // Counts a coloured footprint; the fourth asks for the win.
    void ScoredAPoint();

private:
    void pickColour(const std::string& colour);
};

// One footprint: tapped with its own colour in hand it takes that colour and counts once;
// with another colour in hand it is a mistake.
class FootPrint_Tapped : public zb::Component {
public:
    static void bind(zb::Binder<FootPrint_Tapped>& b);

    std::string id;                          // the footprint's colour (scene)
    zb::Weak<zb::Picture> thisTexture;       // its own texture widget, found at start
    zb::Weak<FootPrint_Manager> managerRef;  // found at start

    void started() override;
    // Bound to the footprint's button.
    void BlockTappedButton();
};
