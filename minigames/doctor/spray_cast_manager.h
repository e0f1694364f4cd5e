// The casts: two arms and two feet wear plain casts; four labels ask for red, green, yellow and
// blue in a random order, one a cast. The child picks a colour on the spray rack and taps the
// cast that asks for it; each cast is coloured once, and the fourth ends the game.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "framework/minigame.h"
#include "minigames/doctor/spray_rack.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/tweens.h"

class SprayCast_Manager : public MiniGame {
public:
    static void bind(zb::Binder<SprayCast_Manager>& b);
    static constexpr int kCasts = 4;
    static constexpr float kEndDelay = 1.0f;

    // Fields, in declaration order.
    std::vector<std::string> colorList;            // colours not yet asked (built at start)
    std::vector<zb::Weak<zb::Label>> colorLabels;  // 4 (scene)
    std::vector<std::string> winningColors;        // the colour each cast asks for (4)
    std::vector<zb::Weak<zb::Picture>> cast;       // arm, arm, foot, foot (scene)
    std::string activeColor = "Red";
    zb::Weak<zb::Object> redSpray, blueSpray, yellowSpray, greenSpray;  // (scene)
    int score = 0;
    zb::Weak<zb::AudioSource> soundfx;  // the spray sound (scene)
    zb::Weak<zb::PositionTween> jump;   // the patient's happy jump (scene)

    void started() override;
    void Red_Spray_Pressed();
    void Green_Spray_Pressed();
    void Yellow_Spray_Pressed();
    void Blue_Spray_Pressed();
    void ResetSprayPositions();
    void Cast_0_Pressed() { CastPressed(0); }
    void Cast_1_Pressed() { CastPressed(1); }
    void Cast_2_Pressed() { CastPressed(2); }
    void Cast_3_Pressed() { CastPressed(3); }
    void CheckScore();
    void EndGame();

private:
    SprayObjects sprays() const;
    void press(Spray s, const char* colour);
    void CastPressed(size_t k);
    std::array<bool, kCasts> coloured_{};  // a coloured cast counts once
};
