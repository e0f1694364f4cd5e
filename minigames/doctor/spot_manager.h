// The spots: a patient is covered in eleven red, green, yellow and blue spots; the child picks a
// colour on the spray rack and taps the spots of that colour away. The eleventh ends the game.
#pragma once
#include <string>

#include "framework/minigame.h"
#include "minigames/doctor/spray_rack.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/picture.h"
#include "platform/ui/tweens.h"

class Spot_Manager : public MiniGame {
public:
    static void bind(zb::Binder<Spot_Manager>& b);
    static constexpr int kSpots = 11;

    // Fields, in declaration order.
    std::string activeColor = "red";
    int score = 0;
    zb::Weak<zb::Object> redSpray, blueSpray, yellowSpray, greenSpray;  // (scene)
    zb::Weak<zb::Picture> kid;                                          // the patient (scene)
    zb::Weak<zb::AudioSource> soundfx;                                  // the spray sound (scene)
    zb::Weak<zb::PositionTween> jump;                                   // the patient's happy jump (scene)

    void started() override;
    void Red_Spray_Pressed();
    void Green_Spray_Pressed();
    void Yellow_Spray_Pressed();
    void Blue_Spray_Pressed();
    void ResetSprayPositions();
    void CheckScore();

private:
    SprayObjects sprays() const;
    void press(Spray s, const char* colour);
};

// One spot on the patient, bound to its button.
class SpotObject : public zb::Component {
public:
    static void bind(zb::Binder<SpotObject>& b);

    // Fields, in declaration order.
    zb::Weak<Spot_Manager> spotRef;  // (scene)
    std::string thisColor;           // "red", "blue", "yellow" or "green" (scene)

    void SpotPressed();
};
