// The dropper: four patients each need drops of one colour; the child picks a colour on the
// spray rack and taps the patient who needs it, who smiles and hops. The fourth ends the game.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "minigames/doctor/spray_rack.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/picture.h"
#include "platform/ui/tweens.h"

class Dropper_Manager : public MiniGame {
public:
    static void bind(zb::Binder<Dropper_Manager>& b);
    static constexpr int kPatients = 4;
    static constexpr float kEndDelay = 1.5f;
    static constexpr float kHopTime = 2.0f;  // a treated patient's tween is stopped after this

    // Fields, in declaration order. Each patient is named by the colour it needs.
    std::string activeColor = "red";
    zb::Weak<zb::Object> redSpray, blueSpray, yellowSpray, greenSpray;                          // (scene)
    zb::Weak<zb::Button> redTounges, blueTounges, greenTounges, yellowTounges;                  // (scene)
    zb::Weak<zb::Picture> redBookTexture, greenBookTexture, blueBookTexure, yellowBookTexture;  // (scene)
    zb::Weak<zb::AudioSource> soundfx;                                                          // (scene)
    int score = 0;
    zb::Weak<zb::PositionTween> blueTween, yellowTween, redTween, greenTween;  // (scene)

    void started() override;
    void Red_Spray_Pressed();
    void Green_Spray_Pressed();
    void Yellow_Spray_Pressed();
    void Blue_Spray_Pressed();
    void ResetSprayPositions();

    void Girl_OrangeTop();
    void Girl_BlueAndYellowTop();
    void Girl_SolidBlueTop();
    void Boy();
    void CheckScore();
    void RedTweenStop();
    void BlueTweenStop();
    void YellowTweenStop();
    void GreenTweenStop();
    void EndGame();

private:
    SprayObjects sprays() const;
    void press(Spray s, const char* colour);
    void treat(const char* needs, zb::Weak<zb::Button>& button, zb::Weak<zb::Picture>& texture, const char* happy,
               zb::Weak<zb::PositionTween>& tween, const char* stopOp);
};
