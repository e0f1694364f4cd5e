// What the two brush colouring games share: four brushes set the active paint (red at the
// start) and show it on a swatch; every right painting is rewarded and the fourth wins.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/picture.h"

class BrushColouringGame : public MiniGame {
public:
    static void bind(zb::Binder<BrushColouringGame>& b);

    std::string activeColor;                // "red", "blue", "green" or "yellow"
    zb::Weak<zb::Picture> displayColorTex;  // the paint swatch (scene)
    zb::Weak<zb::AudioSource> soundfx;      // the brush sound (scene)
    int score = 0;

    static constexpr int kPaintings = 4;
    static constexpr float kPraiseDelay = 0.7f;
    static constexpr float kWinDelay = 0.8f;

    void started() override;

    void RedBrushPressed();
    void BlueBrushPressed();
    void GreenBrushPressed();
    void YellowBrushPressed();
    void CheckScore();
    void EndGame();

protected:
    // Whether the active paint is this colour; a wrong one runs the try-again feedback.
    bool paintIs(const std::string& color);

private:
    void brush(const std::string& color);
};
