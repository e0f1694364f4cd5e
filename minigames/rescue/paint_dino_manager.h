// The dinosaur painters: the child picks a paint with one of six paint pots, then taps the
// dinosaurs that want that colour; each is painted. When all are done, the painter dinosaur
// comes out. Six win (five on easy); the paint starts red.
#pragma once
#include <string>

#include "framework/difficulty_level.h"
#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/picture.h"

class PaintDino_Manager : public MiniGame, public TwoLevelGame {
public:
    static void bind(zb::Binder<PaintDino_Manager>& b);

    // Fields, in declaration order.
    zb::Weak<zb::AudioSource> narration;  // the colour names (scene)
    int winningNumber = 0;                // fixed when the scene starts
    zb::Weak<zb::Object> painterDino;     // shown at the win (scene, inactive until then)
    int score = 0;
    bool gameWon = false;                 // taps are ignored once set
    zb::Weak<zb::AudioSource> soundfx;    // a paint pot picked (scene)
    std::string activeColour = "red";     // the paint on the brush
    zb::Weak<zb::Picture> displayColour;  // shows the paint on the brush (scene)

    static constexpr int kNormalTarget = 6;
    static constexpr int kEasyTarget = 5;
    static constexpr float kWinDelay = 7.0f;

    void started() override;
    void RedBrush();
    void BlueBrush();
    void GreenBrush();
    void YellowBrush();
    void OrangeBrush();
    void PurpleBrush();
    // Says the colour just painted.
    void HitSound();
    void ScoredAPoint();

private:
    void pickPaint(const std::string& colour);
};
