// Balloon painting: five paint brushes below five white balloons. The child picks a brush and
// taps the balloon of its colour, which takes the colour and floats. Five painted balloons win.
#pragma once
#include <string>
#include <vector>

#include "minigames/fairground/fairground_game.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/core/vec.h"
#include "platform/ui/animator.h"
#include "platform/ui/picture.h"

class Balloon_Manager : public FairgroundGame {
public:
    static void bind(zb::Binder<Balloon_Manager>& b);

    int score = 0;
    zb::Weak<zb::AudioSource> soundfx;    // its own clip: picking a brush; the whistle (scene)
    zb::Weak<zb::AudioSource> narration;  // colour names (scene)
    zb::Weak<zb::Object> redBrush, blueBrush, yellowBrush, greenBrush, pinkBrush;  // (scene)
    std::vector<zb::Vec3> startingBrushPositions;                                  // red, blue, yellow, pink, green
    zb::Weak<zb::Picture> redIglooTex, blueIglooTex, greenIglooTex, yellowIglooTex, pinkIglooTex;   // the balloons (scene)
    zb::Weak<zb::Animator> redAnimator, blueAnimator, greenAnimator, yellowAnimator, pinkAnimator;  // off at first (scene)
    std::string activeColor;           // the colour of the brush in hand
    std::vector<std::string> painted;  // balloons already painted: each counts once

    static constexpr int kTarget = 5;
    static constexpr float kDelay = 1.4f;        // praise and the end
    static constexpr float kLoweredRedY = -519;  // the red brush after any pick

    void started() override;

    void RedBrushPressed() { brush("red"); }
    void BlueBrushPressed() { brush("blue"); }
    void GreenBrushPressed() { brush("green"); }
    void YellowBrushPressed() { brush("yellow"); }
    void PinkBrushPressed() { brush("pink"); }
    void RedIglooPressed() { balloon("red"); }
    void BlueIglooPressed() { balloon("blue"); }
    void GreenIglooPressed() { balloon("green"); }
    void YellowIglooPressed() { balloon("yellow"); }
    void PinkIglooPressed() { balloon("pink"); }

    void TryAgain();
    void CorrectAnswer() {}
    void ResetBrushPositions();
    void CheckScore();
    void EndGame();

private:
    struct Colour;
    static const Colour* colour(const std::string& name);
    zb::Object* brushOf(const std::string& name) const;
    void brush(const std::string& c);
    void balloon(const std::string& c);
};
